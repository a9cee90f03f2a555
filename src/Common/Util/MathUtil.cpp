/*
 * Splits seconds by whole-number division, dropping what is smaller than the second unit, and
 * takes directions from atan2.
 */
#include "Common/Util/MathUtil.h"

#include <cmath>

#include "Common/Util/StringFormat.h"

namespace SARVOTH::MathUtil {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Coarse on purpose: the battle's projectiles have always been aimed with it.
constexpr double kRoughPi = 3.14;

}  // namespace

TimeSpan retDHMS2_inTime(int seconds) {
  // 90061 seconds give 1 day and 1 hour; the last 61 seconds are lost.
  if (seconds >= kDay) return {TimeUnit::Day, seconds / kDay, seconds % kDay / kHour};
  if (seconds >= kHour) return {TimeUnit::Hour, seconds / kHour, seconds % kHour / kMinute};
  if (seconds >= kMinute) return {TimeUnit::Minute, seconds / kMinute, seconds % kMinute};
  return {TimeUnit::Second, seconds, 0};
}

std::string retDHMS2_inTime3(int seconds) {
  // Indexed by the number of the TimeUnit, so the order must follow that enumeration.
  constexpr const char* kFormatOfUnit[] = {"%dd %dh", "%dh %dm", "%dm %ds", "%ds"};
  const TimeSpan span = retDHMS2_inTime(seconds);
  return StringFormat(kFormatOfUnit[static_cast<int>(span.unit)], span.first, span.second);
}

float GetAngle(float x1, float y1, float x2, float y2) {
  // Passing x before y puts 0 on +y. The rough pi makes +x come out near 90.05.
  return static_cast<float>(std::atan2(x2 - x1, y2 - y1) * 180 / kRoughPi);
}

}  // namespace SARVOTH::MathUtil
