// Invisible counters of elapsed time, which their owner feeds with the frame time.
// SvTimer also calls a function, once, when its time has passed.
#pragma once

#include <functional>

class SvTimerBase {
 public:
  SvTimerBase() = default;
  explicit SvTimerBase(float duration) : duration_(duration) {}
  virtual ~SvTimerBase() = default;

  void Start() { running_ = true; }
  void Stop() { running_ = false; }
  // Back to the beginning: stopped, or running.
  void Off();
  void ResetTimer();

  virtual void Update(float dt);
  // True once more than the duration has passed.
  bool IsArrive() const { return arrived_; }
  float GetProgress() const { return duration_ == 0 ? 1 : elapsed_ / duration_; }

 protected:
  float duration_ = 0;

 private:
  float elapsed_ = 0;
  bool running_ = false;
  bool arrived_ = false;
};

class SvTimer : public SvTimerBase {
 public:
  using SvTimerBase::Start;
  using SvTimerBase::SvTimerBase;

  // The elapsed time is kept: call Off() first to use a timer again from the beginning.
  void Start(float seconds, std::function<void()> on_arrival);
  // The function may restart or destroy the timer.
  void Update(float dt) override;

 private:
  std::function<void()> on_arrival_;
};
