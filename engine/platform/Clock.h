// The one source of time: wall clock, monotonic clock and time zone. Tests put a ManualClock behind
// it. Safe to call from any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;

  virtual int64_t WallMicros() const = 0;
  virtual int64_t MonotonicMicros() const = 0;
  // Seconds by which local time is ahead of UTC at `unix_seconds`.
  virtual int UtcOffset(int64_t unix_seconds) const = 0;
};

class Clock {
 public:
  // Wall clock, since 1970-01-01 UTC. The player can set it back.
  static int64_t NowSeconds();
  static int64_t NowMillis();
  static int64_t NowMicros();

  // Never goes back; the origin is arbitrary.
  static double MonotonicSeconds();
  static int64_t MonotonicMillis();
  static int64_t MonotonicMicros();

  // Calendar fields in the device's time zone.
  static std::tm LocalTime(int64_t unix_seconds);
  static std::tm LocalTime() { return LocalTime(NowSeconds()); }

  // Null goes back to the system's clocks.
  static void SetSource(std::shared_ptr<const ClockSource> source);
};

}  // namespace engine
