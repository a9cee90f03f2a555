/*
 * Reads the engine's clock and turns a moment into a delay, clamped so the narrowing cast cannot
 * wrap.
 */
#include "Common/Models/WallTime.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Clock.h"

WallTime WallTimeNow() { return engine::Clock::NowSeconds(); }

int SecondsUntil(WallTime moment, WallTime now) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<WallTime>(moment - now, Limits::min(), Limits::max()));
}
