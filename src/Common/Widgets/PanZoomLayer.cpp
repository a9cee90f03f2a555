/*
 * Moves and scales the layer from the touches it tracks. One finger drags and builds up a fling,
 * two pinch, and OnUpdate carries the fling on once no finger is down. Drags, pinches and flings
 * all shift the layer through _MoveBy, and zooms go through setScale; both ask IsPossibleMove
 * first and leave the layer as it was if the answer is no.
 */
#include "Common/Widgets/PanZoomLayer.h"

#include <algorithm>
#include <cmath>

#include "animation/SZ_Math.h"
#include "engine/core/Director.h"

using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kLongestFlingFrame = 1.0f / 55;
constexpr double kSlowestFling = 0.004;
constexpr double kStraightDegrees = 30;

double DirectionOf(Vec2 movement) { return SZ_GetAngle(0, 0, movement.x, movement.y); }

}  // namespace

PanZoomLayer::PanZoomLayer() {
  SetAnchor(engine::anchor::kBottomLeft);
  EnableMultiTouch();
}

bool PanZoomLayer::IsPossibleMove(Vec2 position, float scale) const {
  if (!map_) return true;
  const Vec2 center = engine::Director::Get().GetDesignSize().Center();
  // Turns the middle of the screen into a point of the layer. With the middle at (480, 320), the
  // layer at (-520, -180) and a scale of 2, that is (1000, 500) / 2 = (500, 250).
  const Vec2 under_center = (center - position) / (scale == 0 ? GetScale() : scale);
  return map_->GetCoordOfPosition(under_center) != PanZoomMap::kOffMap;
}

void PanZoomLayer::setScale(float scale) {
  scale = std::min(std::max(scale, min_scale_), max_scale_);
  if (IsPossibleMove(GetPosition(), scale)) SetScale(scale);
}

void PanZoomLayer::OnExit() {
  UnscheduleUpdate();
  UnscheduleAll();
  touches_.clear();  // Their releases will not reach the layer.
}

void PanZoomLayer::OnTouchesBegan(std::span<const Touch> touches) {
  if (holding_ || holding_in_) return;
  touches_.insert(touches_.end(), touches.begin(), touches.end());
  fling_direction_ = {};
  fling_speed_ = 0;
}

void PanZoomLayer::OnTouchesMoved(std::span<const Touch> touches) {
  if (holding_ || holding_in_) return;
  for (Touch& held : touches_) {
    held.previous = held.position;  // Unless it is among those that moved.
    const auto moved = std::ranges::find(touches, held.id, &Touch::id);
    if (moved != touches.end()) held = *moved;
  }
  if (touches_.size() == 1) _Drag(touches_[0].Delta());
  if (touches_.size() >= 2) _Pinch(touches_[0], touches_[1]);
}

void PanZoomLayer::OnTouchesEnded(std::span<const Touch> touches) {
  // Not blocked by a hold, unlike the other two handlers, so a finger lifted during one does not
  // stay in the list.
  for (const Touch& ended : touches) {
    std::erase_if(touches_, [&](const Touch& held) { return held.id == ended.id; });
  }
}

bool PanZoomLayer::_MoveBy(Vec2 offset) {
  if (!IsPossibleMove(GetPosition() + offset)) return false;
  SetPosition(GetPosition() + offset);
  return true;
}

void PanZoomLayer::_Drag(Vec2 movement) {
  if (!_MoveBy(movement)) return;
  // On a straight course the direction is the latest movement alone; after a sharper turn the
  // movements add up.
  if (std::abs(DirectionOf(movement) - DirectionOf(last_movement_)) <= kStraightDegrees) {
    fling_direction_ = {};
  }
  last_movement_ = movement;
  const engine::Size size = GetContentSize();
  // Stored as a share of the content size: 20 points across a width of 1000 is 0.02, which adds
  // 0.002 to the speed.
  fling_direction_ += {movement.x / size.width, movement.y / size.height};
  fling_speed_ += 0.1 * fling_direction_.Length();
}

void PanZoomLayer::_Pinch(const Touch& first, const Touch& second) {
  const Vec2 middle = (first.position + second.position) / 2;
  const Vec2 old_middle = (first.previous + second.previous) / 2;
  const float old_distance = (first.previous - second.previous).Length();
  const float old_scale = GetScale();
  // Two fingers on one point have no distance to compare, and the division would fail.
  if (old_distance > 0) {
    setScale(old_scale * (first.position - second.position).Length() / old_distance);
  }
  // Keeps the point between the fingers where it is.
  if (GetScale() != old_scale) _MoveBy(-ToLocal(middle) * (GetScale() - old_scale));
  // A move of its own, so two fingers still pan when the scale is at its limit.
  _MoveBy(middle - old_middle);
}

void PanZoomLayer::OnUpdate(float dt) {
  if (dt > kLongestFlingFrame) return;
  // A finger that rests on the map uses up the fling: at 60 frames a second, each frame keeps
  // about 0.63 of the speed.
  if (touches_.size() == 1) fling_speed_ *= dt * 40 * 0.95;
  if (!touches_.empty()) return;
  if (fling_speed_ < kSlowestFling) {
    fling_speed_ = 0;
    return;
  }
  // The cap keeps the factor below 1. A frame of 1/55 s would count as 1.09 and make the fling
  // faster; at 1/60 s the speed falls to about 0.966 of itself.
  const double frames = std::min(dt * 60.0, 0.99);
  fling_speed_ *= (1 - 0.025 * frames) * frames;
  const engine::Size size = GetContentSize();
  const Vec2 direction(fling_direction_.x * size.width, fling_direction_.y * size.height);
  _MoveBy(direction * static_cast<float>(2.5 * fling_speed_));
}
