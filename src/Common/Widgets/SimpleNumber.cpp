/*
 * Lays a number out as digit frames with x positions, from which SprSimpleDrawNum adds one sprite
 * for each place to the parent.
 */
#include "Common/Widgets/SimpleNumber.h"

#include <string>

#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

// With a step of 20, three digits start at -40 when right-aligned, so that the last is at 0, and
// at -10 when centred. Separators are not counted in.
int FirstDigitX(int digits, const DigitStyle& style) {
  switch (style.align) {
    case Align::Right: return -style.step * (digits - 1);
    case Align::Center: return style.step / 2 - style.step * (digits - 1) / 2;
    case Align::Left: break;
  }
  return 0;
}

}  // namespace

std::vector<DigitPlace> LayOutDigits(std::int64_t value, const DigitStyle& style) {
  std::vector<DigitPlace> places;
  if (value < 0) return places;
  const std::string digits = std::to_string(value);
  int to_come = static_cast<int>(digits.size());
  int x = FirstDigitX(to_come, style);
  for (const char digit : digits) {
    places.push_back({style.zero + (digit - '0'), x});
    --to_come;
    // A separator widens the row by half a step: 1234 with a step of 20, left-aligned, has digits
    // at 0, 30, 50 and 70 and its separator at 15.
    if (style.separator != 0 && to_come > 0 && to_come % 3 == 0) {
      x += style.step / 2;
      places.push_back({{style.zero.row, style.separator}, x + style.step / 4});
    }
    x += style.step;
  }
  return places;
}

int SprSimpleDrawNum(std::int64_t value, engine::Node* parent, const AniFileData* file, Point at,
                     const DigitStyle& style) {
  if (!file) return 0;
  for (const DigitPlace& place : LayOutDigits(value, style)) {
    SpriteAddNode(parent, file->SpriteAdd(place.frame, {}, {.flags = style.flags}),
                  at + Point(place.x, 0), style.z);
  }
  return SZ_GetNumberOfDigitLong(value);
}
