// Splits a span of seconds into its leading units, and gives the direction between two points.
// The localised form of a span, retDHMS2_inTime2, is in Common/Settings/TimeSpanText.h.
#pragma once

#include <string>

namespace SARVOTH::MathUtil {

enum class TimeUnit { Day = 0, Hour = 1, Minute = 2, Second = 3 };

struct TimeSpan {
  TimeUnit unit;  // The largest unit that the span reaches.
  int first;      // How many of that unit.
  int second;     // The remainder in the next smaller unit; 0 for seconds.

  bool operator==(const TimeSpan&) const = default;
};

TimeSpan retDHMS2_inTime(int seconds);

// "2d 5h", "5h 10m", "10m 3s" or "3s".
std::string retDHMS2_inTime3(int seconds);

// Degrees from the first point to the second: 0 along +y, 90 along +x.
float GetAngle(float x1, float y1, float x2, float y2);

}  // namespace SARVOTH::MathUtil
