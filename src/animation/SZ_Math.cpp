/*
 * Small stateless helpers for distances, angles in degrees, mirrored positions, powers and number
 * text.
 */
#include "animation/SZ_Math.h"

#include <cmath>

double SZ_Distance(float x1, float y1, float x2, float y2) {
  return std::hypot(double{x1 - x2}, double{y1 - y2});
}

int SZ_GetDistance(int x1, int y1, int x2, int y2) {
  // Converted before subtracting, so that distant coordinates cannot overflow an int.
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

double SZ_GetAngle(float x1, float y1, float x2, float y2) {
  return std::atan2(double{y2 - y1}, double{x2 - x1}) * 180 / 3.14159265;
}

int16_t SZ_PosCenterChange(int position, int size) {
  // The left edge after mirroring about 0: position 10 and size 30 give -40.
  return static_cast<int16_t>(-int64_t{position} - size);
}

int64_t SZ_PowerS32(int base, int exponent) {
  uint64_t power = 1;  // Unsigned, so that an overflow wraps.
  // An exponent of 0 or less skips the loop and gives 1.
  for (; exponent > 0; --exponent) power *= static_cast<uint64_t>(base);
  return static_cast<int64_t>(power);
}

int SZ_GetNumberOfDigit(uint32_t value) { return SZ_GetNumberOfDigitLong(value); }

int SZ_GetNumberOfDigitLong(int64_t value) {
  if (value < 0) return 0;
  int digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

std::string SZ_NumberChangeCommain64(int64_t value, bool plus) {
  std::string text = std::to_string(value);
  if (value <= 0) return text;
  // Works from the back, so that the offsets still to come stay valid: 1234567, 1234,567,
  // 1,234,567.
  for (size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
  return plus ? "+" + text : text;
}
