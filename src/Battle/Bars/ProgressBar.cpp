/*
 * SetPercentage only records a goal, and Update moves the strip towards it, after a delay if it is
 * to slide.
 */
#include "Battle/Bars/ProgressBar.h"

#include <algorithm>

#include "Battle/BattleArt.h"

namespace {
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 1.0f / 6;
}  // namespace

ProgressBar::ProgressBar(engine::RefPtr<engine::Sprite> sprite)
    : engine::ProgressBar(std::move(sprite)) {
  SetAnchor(engine::anchor::kBottomLeft);
  SetPercentage(100, Motion::Slide);
}

void ProgressBar::SetPercentage(float target, Motion motion) {
  // Starting from what is shown now lets a new goal interrupt a slide without a jump.
  start_ = current_;
  target_ = target;
  delay_ = motion == Motion::Slide ? kSlideDelay : 0;
  progress_ = motion == Motion::Slide ? 0 : 1;
}

void ProgressBar::Update(float dt) {
  if (current_ == target_) return;
  if (delay_ > 0) {
    delay_ -= dt;
    return;
  }
  // A jump has its progress at 1 already, so it lands on the first Update, even one with a dt of
  // 0.
  current_ = engine::Lerp(start_, target_, progress_);
  engine::ProgressBar::SetPercentage(current_);
  progress_ = std::min(progress_ + dt / kSlideSeconds, 1.0f);
}

void ProgressBar::Fit(engine::Size size) { StretchNode(*this, size); }

void ProgressBar::SetPos(float fraction) {
  SetPosition(fraction * GetContentSize().width * GetScaleX(), 0);
}
