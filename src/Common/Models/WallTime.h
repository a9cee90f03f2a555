// Absolute times of the client state. The server only ever sends delays: each becomes a moment on
// the device's clock when its reply is read, and is counted down from there.
#pragma once

#include <cstdint>

// Whole seconds of the engine's time-of-day clock.
using WallTime = std::int64_t;

WallTime WallTimeNow();

// Negative once the moment has passed.
int SecondsUntil(WallTime moment, WallTime now = WallTimeNow());
