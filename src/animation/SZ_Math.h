// The small geometry and number routines behind sprite building and the number displays.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

double SZ_Distance(float x1, float y1, float x2, float y2);
// The distance, rounded down.
int SZ_GetDistance(int x1, int y1, int x2, int y2);
// The direction from the first point to the second, -180 to 180 degrees.
double SZ_GetAngle(float x1, float y1, float x2, float y2);
// Where the near edge of a span lands when the span is mirrored about 0.
int16_t SZ_PosCenterChange(int position, int size);
// 1 for an exponent of 0 or below.
int64_t SZ_PowerS32(int base, int exponent);

int SZ_GetNumberOfDigit(uint32_t value);
// 0 for a negative value.
int SZ_GetNumberOfDigitLong(int64_t value);

// "1,234,567", or "+1,234,567" with `plus`. Zero and negative values are written plainly.
std::string SZ_NumberChangeCommain64(int64_t value, bool plus = false);
inline std::string SZ_NumberChangeCommain(int32_t value, bool plus = false) {
  return SZ_NumberChangeCommain64(value, plus);
}

// A sum of the server's figures, worked out in 64 bits, as the nearest value that an int holds.
inline int SaturatedInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
