/*
 * Steps single moves and chains of them by frame time.
 */
#include "Fx/SvInterpolationNumCreater.h"

void SvInterpolationNumCreater::Update(float dt) {
  if (paused_ || arrived_) return;
  // With a duration of 0 this skips the division, and the first update arrives at once.
  if (elapsed_ < duration_) {
    current_ = GetNum(elapsed_ / duration_);
    elapsed_ += dt;
  }
  arrived_ = elapsed_ >= duration_;
  if (arrived_) current_ = target_;
}

void SvInterpolationNumCreater::Reset(float start, float target, float duration) {
  *this = {start, target, duration};
  current_ = target;
}

void SvInterpolationNumCreaterSet::Update(float dt) {
  if (paused_ || chain_.empty()) return;
  chain_.front().Update(dt);
  if (!chain_.front().IsArrival()) return;
  last_target_ = chain_.front().GetNum();
  // One move at most ends per update; time left over is not carried into the next.
  chain_.pop_front();
}

float SvInterpolationNumCreaterSet::GetNum(float fraction) const {
  double total = 0;
  for (const auto& move : chain_) total += move.duration();
  // With moves of 1 and 2 seconds, 0.5 means 1.5 seconds in: a quarter of the second move.
  double time = fraction * total;
  for (const auto& move : chain_) {
    const double duration = move.duration();
    if (time <= duration)
      return move.GetNum(duration > 0 ? static_cast<float>(time / duration) : 1);
    time -= duration;
  }
  return 0;
}
