// Everything but the words that decides how a text is laid out:
// font, size, box, alignment and outline.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextLayout {
  // A font file on the search paths ("fonts/NotoSans-Regular.ttf") or a family name. Characters
  // that it lacks come from the system's fonts.
  std::string font = {};
  // The height of the em, in points.
  float size = 12;
  // A width wraps the text and a height cuts it; a side of 0 grows with the text.
  Size box = {};
  HAlign align = HAlign::Center;
  VAlign vertical_align = VAlign::Top;
  // The outline lies outside the letters and does not count in the text's size.
  float outline_width = 0;
  Color outline_color = kBlack;

  bool operator==(const TextLayout&) const = default;
};

}  // namespace engine
