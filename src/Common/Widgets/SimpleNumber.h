// A number drawn once, from digit frames, straight onto a sprite.
// For a number that changes there is AniNumber.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Widgets/TextStyle.h"
#include "animation/AniFileData.h"

struct DigitStyle {
  Frame zero;    // The other digits follow it in its row.
  int step = 0;  // From one digit to the next.
  Align align = Align::Left;
  int separator = 0;  // The frame, in the same row, that parts the thousands; 0 for none.
  int z = 0;
  std::uint32_t flags = 0;  // sprite_flags.
};

struct DigitPlace {
  Frame frame;
  int x = 0;

  friend bool operator==(const DigitPlace&, const DigitPlace&) = default;
};

// The digits and separators from left to right, around x = 0. A negative value has none.
std::vector<DigitPlace> LayOutDigits(std::int64_t value, const DigitStyle& style);

// `at` is measured from the parent's top-left corner. Returns the number of digits.
int SprSimpleDrawNum(std::int64_t value, engine::Node* parent, const AniFileData* file, Point at,
                     const DigitStyle& style);
