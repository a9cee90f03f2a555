/*
 * Adds up frame time until it passes the duration, then stops counting.
 */
#include "Common/Util/SvTimer.h"

#include <utility>

void SvTimerBase::Off() {
  elapsed_ = 0;
  running_ = arrived_ = false;
}

void SvTimerBase::ResetTimer() {
  Off();
  Start();
}

void SvTimerBase::Update(float dt) {
  if (!running_ || arrived_) return;
  elapsed_ += dt;
  arrived_ = elapsed_ > duration_;
}

void SvTimer::Start(float seconds, std::function<void()> on_arrival) {
  duration_ = seconds;
  on_arrival_ = std::move(on_arrival);
  Start();
}

void SvTimer::Update(float dt) {
  SvTimerBase::Update(dt);
  // The function leaves the member before it runs, so it can set a new one.
  if (IsArrive() && on_arrival_) std::exchange(on_arrival_, nullptr)();
}
