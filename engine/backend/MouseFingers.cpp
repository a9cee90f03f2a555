/*
 * Turns mouse calls into touch events, one gesture at a time. Press, Move, Release and Scroll
 * update the gesture and queue events through Report, and TakeEvents hands the queue over and
 * empties it. Begin ends a gesture still going, so its Ended is queued before the next Began.
 */
#include "engine/backend/MouseFingers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kStartSpread = 100;
constexpr float kMinSpread = 10;
constexpr float kMaxSpread = 1000;
constexpr float kSpreadPerNotch = 1.1f;
constexpr int kWheelQuietFrames = 12;

}  // namespace

void MouseFingers::Press(Vec2 position, bool pinch) {
  Begin(pinch ? Gesture::DragPinch : Gesture::Drag, position);
}

void MouseFingers::Move(Vec2 position) {
  if (gesture_ == Gesture::Drag) {
    position_ = position;
  } else if (gesture_ == Gesture::DragPinch) {
    // `position_` stays where the button went down, so a move 60 pixels up gives 100 + 60 / 2 =
    // 130.
    spread_ = std::clamp(kStartSpread + (position_.y - position.y) / 2, kMinSpread, kMaxSpread);
  } else {
    return;
  }
  Report(TouchPhase::Moved);
}

void MouseFingers::Release() {
  // A button release leaves a wheel pinch alone: that one ends in EndFrame or at the next Press.
  if (gesture_ != Gesture::WheelPinch) End();
}

void MouseFingers::Scroll(Vec2 position, float notches) {
  if (gesture_ == Gesture::None) Begin(Gesture::WheelPinch, position);
  if (gesture_ != Gesture::WheelPinch) return;
  quiet_frames_ = 0;
  spread_ = std::clamp(spread_ * std::pow(kSpreadPerNotch, notches), kMinSpread, kMaxSpread);
  Report(TouchPhase::Moved);
}

std::vector<TouchEvent> MouseFingers::TakeEvents() { return std::exchange(events_, {}); }

void MouseFingers::EndFrame() {
  // Scroll sets the count back to 0, so the fingers lift at the 13th EndFrame after the last
  // notch.
  if (gesture_ == Gesture::WheelPinch && ++quiet_frames_ > kWheelQuietFrames) End();
}

void MouseFingers::Begin(Gesture gesture, Vec2 position) {
  End();
  gesture_ = gesture;
  position_ = position;
  spread_ = kStartSpread;
  Report(TouchPhase::Began);
}

void MouseFingers::End() {
  if (gesture_ != Gesture::None) Report(TouchPhase::Ended);
  gesture_ = Gesture::None;
}

void MouseFingers::Report(TouchPhase phase) {
  if (gesture_ == Gesture::Drag) {
    events_.push_back({phase, {{0, position_}}});
  } else {
    const Vec2 reach(spread_, 0);
    events_.push_back({phase, {{0, position_ - reach}, {1, position_ + reach}}});
  }
}

}  // namespace engine
