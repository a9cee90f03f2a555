// How a text looks. A screen names its styles at the top of its file:
//   constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {210, 48}};
#pragma once

#include <optional>

#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"
#include "engine/text/TextLayout.h"

// Alignment also says which point of the text lies at the given position.
using Align = engine::HAlign;   // Left, Center, Right.
using VAlign = engine::VAlign;  // Top, Center, Bottom.

struct TextStyle {
  static constexpr int kDefaultZ = 10;

  int size = 25;
  Color color = palette::kWhite;
  Align align = Align::Left;
  VAlign valign = VAlign::Top;  // Fitted labels only.
  Size box{};  // The text is laid out in this box. Empty: one line; no height: as tall as needed.
  Size fit{};  // Fitted labels only: the text wraps and shrinks until it fits.
  bool bold = false;
  int outline = 0;  // The width of a black outline.
  // Without one: kDefaultZ on a layer, and on a sprite, on top of what that already holds.
  std::optional<int> z{};

 private:
  // Comes first, or the variations could not be used in constants.
  template <typename T>
  constexpr TextStyle _With(T TextStyle::* member, T value) const {
    TextStyle style = *this;
    style.*member = value;
    return style;
  }

 public:
  // Variations, for what is only known at run time: kCost.Colored(enough ? kWhite : kRed).
  constexpr TextStyle Colored(Color value) const { return _With(&TextStyle::color, value); }
  constexpr TextStyle Sized(int value) const { return _With(&TextStyle::size, value); }
  constexpr TextStyle Aligned(Align value) const { return _With(&TextStyle::align, value); }
  constexpr TextStyle Fitted(Size value) const { return _With(&TextStyle::fit, value); }
};
