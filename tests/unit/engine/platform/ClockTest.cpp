/*
 * Drives the static Clock from a ManualClock installed as its source, checking wall time, local
 * time and monotonic time, then removes the source so that the real time is read again.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/ManualClock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, FollowsAManualClockAndItsTimeZone) {
  const auto manual = std::make_shared<ManualClock>(1'700'000'000);
  Clock::SetSource(manual);
  manual->SetUtcOffset(9h);
  std::array<char, 32> text{};
  const std::tm local = Clock::LocalTime();
  std::strftime(text.data(), text.size(), "%F %R", &local);
  EXPECT_STREQ(text.data(), "2023-11-15 07:13");

  const int64_t start = Clock::MonotonicMillis();
  manual->Advance(1500ms);
  EXPECT_EQ(Clock::NowMillis(), 1'700'000'001'500);
  // Setting the wall time back leaves the monotonic reading alone: only the 1500 ms advance counts
  // there.
  manual->SetWallTime(5);
  EXPECT_EQ(Clock::NowSeconds(), 5);
  EXPECT_EQ(Clock::MonotonicMillis() - start, 1500);
  EXPECT_EQ(Clock::LocalTime(INT64_MAX).tm_year, 0);

  Clock::SetSource(nullptr);
  EXPECT_NEAR(Clock::NowSeconds(), std::time(nullptr), 5);
}

}  // namespace
}  // namespace engine
