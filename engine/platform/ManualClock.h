// A clock that moves only when told to. Header-only and thread-safe, so that a server in the same
// process can follow the very clock that was given to Clock::SetSource.
#pragma once

#include <atomic>
#include <chrono>

#include "engine/platform/Clock.h"

namespace engine {

class ManualClock final : public ClockSource {
 public:
  static constexpr int64_t kDefaultStart = 1'700'053'200;  // 2023-11-15 13:00:00 UTC

  explicit ManualClock(int64_t unix_seconds = kDefaultStart) { SetWallTime(unix_seconds); }

  template <class Rep, class Period>
  void Advance(std::chrono::duration<Rep, Period> time) {
    const int64_t micros = std::chrono::round<std::chrono::microseconds>(time).count();
    wall_micros_ += micros;
    monotonic_micros_ += micros;
  }
  // Moves the wall clock alone, as a player changing the device's date does.
  void SetWallTime(int64_t unix_seconds) { wall_micros_ = unix_seconds * kMicrosPerSecond; }
  void SetUtcOffset(std::chrono::seconds offset) { utc_offset_ = static_cast<int>(offset.count()); }

  int64_t NowSeconds() const { return wall_micros_ / kMicrosPerSecond; }

  int64_t WallMicros() const override { return wall_micros_; }
  int64_t MonotonicMicros() const override { return monotonic_micros_; }
  int UtcOffset(int64_t /*unix_seconds*/) const override { return utc_offset_; }

 private:
  static constexpr int64_t kMicrosPerSecond = 1'000'000;

  std::atomic<int64_t> wall_micros_ = 0;
  // Not zero, which callers commonly use for "never".
  std::atomic<int64_t> monotonic_micros_ = 1000 * kMicrosPerSecond;
  std::atomic<int> utc_offset_ = 0;
};

}  // namespace engine
