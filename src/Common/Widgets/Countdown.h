// What Timer and TimeBar have in common: an end on the device's clock, polled with Proc().
// The end is absolute, so a countdown keeps its pace through pauses and slow frames.
#pragma once

#include <optional>

#include "Common/Models/WallTime.h"

class Countdown {
 public:
  virtual ~Countdown() = default;

  // Once a frame. True from the moment the time is up, until it is stopped or set anew.
  bool Proc();
  void Stop() { running_ = false; }
  // Whole seconds, negative once the end has passed.
  int GetTime() const { return SecondsUntil(end_); }

 protected:
  // Runs again, towards an end `seconds` from now or towards the present one.
  void _Restart(int seconds);
  void _Restart();

  // Called when the seconds left, never below 0, are not the ones shown.
  virtual void _Show(int seconds) = 0;
  virtual void _ShowComplete() = 0;

  bool running_ = false;
  bool finished_ = false;
  std::optional<int> shown_;

 private:
  WallTime end_ = WallTimeNow();
};
