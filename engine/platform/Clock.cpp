/*
 * Answers time queries from the installed ClockSource, or from the system's clocks when there is
 * none. Each read goes through Ask, which holds the mutex for the whole call, so SetSource cannot
 * destroy a source in use. A source must therefore not call Clock itself: the mutex is not
 * recursive.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

class SystemClock final : public ClockSource {
 public:
  int64_t WallMicros() const override { return Micros<std::chrono::system_clock>(); }
  int64_t MonotonicMicros() const override { return Micros<std::chrono::steady_clock>(); }

  int UtcOffset(int64_t unix_seconds) const override {
    const std::time_t time = unix_seconds;
    std::tm local{};
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  }

 private:
  template <class StdClock>
  static int64_t Micros() {
    return std::chrono::floor<std::chrono::microseconds>(StdClock::now().time_since_epoch())
        .count();
  }
};

std::mutex g_mutex;
std::shared_ptr<const ClockSource> g_source;

template <class Method, class... Args>
auto Ask(Method method, Args... args) {
  const std::lock_guard lock(g_mutex);
  return g_source ? (*g_source.*method)(args...) : (SystemClock().*method)(args...);
}

}  // namespace

int64_t Clock::NowSeconds() { return NowMicros() / 1'000'000; }
int64_t Clock::NowMillis() { return NowMicros() / 1000; }
int64_t Clock::NowMicros() { return Ask(&ClockSource::WallMicros); }

double Clock::MonotonicSeconds() { return static_cast<double>(MonotonicMicros()) / 1e6; }
int64_t Clock::MonotonicMillis() { return MonotonicMicros() / 1000; }
int64_t Clock::MonotonicMicros() { return Ask(&ClockSource::MonotonicMicros); }

// Shifts the time by the source's offset and splits it as if it were UTC, so the source decides
// the zone: 0 with an offset of 3600 gives 01:00 on 1 January 1970. Overflow gives all-zero
// fields.
std::tm Clock::LocalTime(int64_t unix_seconds) {
  std::time_t shifted = 0;
  std::tm fields{};
  if (__builtin_add_overflow(unix_seconds, Ask(&ClockSource::UtcOffset, unix_seconds), &shifted) ||
      !gmtime_r(&shifted, &fields)) {
    return {};
  }
  return fields;
}

void Clock::SetSource(std::shared_ptr<const ClockSource> source) {
  const std::lock_guard lock(g_mutex);
  g_source = std::move(source);
}

}  // namespace engine
