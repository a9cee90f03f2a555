/*
 * Calls _Show() when the clamped second differs from the last one shown; on reaching 0 it shows
 * that 0 first, then calls _ShowComplete() once per run.
 */
#include "Common/Widgets/Countdown.h"

#include <algorithm>

bool Countdown::Proc() {
  if (!running_) return false;
  if (finished_) return true;
  const int seconds = std::max(GetTime(), 0);
  if (seconds != shown_) _Show(seconds);
  shown_ = seconds;
  finished_ = seconds == 0;
  if (finished_) _ShowComplete();
  return finished_;
}

void Countdown::_Restart(int seconds) {
  end_ = WallTimeNow() + seconds;
  _Restart();
}

void Countdown::_Restart() {
  running_ = true;
  finished_ = false;
  shown_.reset();
}
