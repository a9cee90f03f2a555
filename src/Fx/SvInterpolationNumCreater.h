// Moves a number at an even pace from a start to a target, fed with the frame time,
// and a chain of such moves played one after another: numbers that roll up or down.
#pragma once

#include <deque>

class SvInterpolationNumCreater {
 public:
  SvInterpolationNumCreater(float start, float target, float duration)
      : start_(start), target_(target), duration_(duration), current_(start) {}

  // The value lags a frame behind the time, except on arrival.
  void Update(float dt);
  // The value is the target until the next update.
  void Reset(float start, float target, float duration);
  void SetPaused(bool paused) { paused_ = paused; }

  float GetNum() const { return current_; }
  float GetNum(float fraction) const { return start_ + (target_ - start_) * fraction; }
  bool IsArrival() const { return arrived_; }
  float duration() const { return duration_; }

 private:
  float start_;
  float target_;
  float duration_;
  float current_;
  float elapsed_ = 0;
  bool paused_ = false;
  bool arrived_ = false;
};

class SvInterpolationNumCreaterSet {
 public:
  void Add(float start, float target, float duration) {
    chain_.emplace_back(start, target, duration);
  }
  void Update(float dt);
  void SetPaused(bool paused) { paused_ = paused; }

  // The last target once the chain has run out, and 0 before it ever had a move.
  float GetNum() const { return chain_.empty() ? last_target_ : chain_.front().GetNum(); }
  // At a fraction of the moves still in the chain; 0 beyond them.
  float GetNum(float fraction) const;
  bool IsArrival() const { return chain_.empty(); }

 private:
  std::deque<SvInterpolationNumCreater> chain_;
  float last_target_ = 0;
  bool paused_ = false;
};
