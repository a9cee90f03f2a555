/*
 * Lays a number out as glyphs with x offsets, then builds one child sprite per glyph inside a
 * container. AniNumber remembers the value, position and style last shown, and compares new ones
 * with them to do the least work. _Rebuild makes a new container and so loses a SetPos shift,
 * while _BuildDigits refills the present one and keeps it.
 */
#include "animation/AniNumber.h"

#include <algorithm>
#include <string>

#include "animation/SZ_Math.h"

namespace {

using Glyphs = std::vector<NumberGlyph>;

Glyphs LayOutPlain(const std::string& digits, int x, int spacing) {
  Glyphs glyphs;
  for (const char digit : digits) glyphs.push_back({digit - '0', std::exchange(x, x + spacing)});
  return glyphs;
}

// A comma sits a third of a spacing back and takes little room: with spacing 12, "1,234" puts 1 at
// 0, the comma at 8 and 2 at 15.
Glyphs LayOutSeparated(const std::string& text, int x, int spacing) {
  Glyphs glyphs;
  for (const char glyph : text) {
    if (glyph == ',') {
      glyphs.push_back({NumberGlyph::kSeparator, x - spacing / 3});
      x += spacing / 2 + 1 - spacing / 3;
    } else {
      glyphs.push_back({glyph - '0', std::exchange(x, x + spacing)});
    }
  }
  return glyphs;
}

// Unlike a plain number, this one starts its last digit at the position instead of ending it there.
Glyphs LayOutSeparatedFromRight(const std::string& text, int spacing) {
  // Sized in advance, since the glyphs are filled from the back but returned left to right. With
  // spacing 12, "1,234" puts 4 at 0, 2 at -24, the comma at -30 and 1 at -42.
  Glyphs glyphs(text.size());
  int x = 0;
  for (size_t i = text.size(); i-- > 0; x -= spacing) {
    if (text[i] == ',') x += spacing / 2;
    glyphs[i] = {text[i] == ',' ? NumberGlyph::kSeparator : text[i] - '0', x};
  }
  return glyphs;
}

}  // namespace

Glyphs LayOutNumber(int64_t value, const NumberStyle& style) {
  const int count = SZ_GetNumberOfDigitLong(value);
  const bool from_right = style.align == NumberAlign::Right;
  // Centred, three digits with spacing 10 start at -15.
  const int x = style.align == NumberAlign::Center ? -(style.spacing / 2) * count : 0;
  if (style.separators) {
    const std::string text = value < 0 ? "" : SZ_NumberChangeCommain64(value);
    return from_right ? LayOutSeparatedFromRight(text, style.spacing)
                      : LayOutSeparated(text, x, style.spacing);
  }
  const int zeros = std::max(style.min_digits - count, 0);
  const std::string digits =
      std::string(static_cast<size_t>(zeros), '0') + (value < 0 ? "" : std::to_string(value));
  // Right-aligned, 42 with min_digits 4 and spacing 10 becomes 0042 from -40, so the last digit
  // starts at -10 and ends at 0.
  return LayOutPlain(digits, from_right ? -style.spacing * (zeros + count) : x, style.spacing);
}

AniNumber::AniNumber(engine::Node* layer, AniFileData* file, int64_t value, Point at,
                     const NumberStyle& style)
    : layer_(layer), file_(file), value_(value), at_(at), style_(style) {
  _Rebuild();
}

void AniNumber::_Rebuild() {
  container_ = engine::MakeRef<engine::Sprite>();
  if (layer_) layer_->AddChild(container_.get(), style_.z);
  _BuildDigits();
}

void AniNumber::_BuildDigits() {
  // After Clear there is no container, so a new colour alone does not bring the number back;
  // _Rebuild does.
  if (!container_ || !file_) return;
  container_->RemoveAllChildren();
  for (const auto [glyph, x] : LayOutNumber(value_, style_)) {
    container_->AddChild(
        file_->SpriteAdd(style_.zero + glyph, at_ + Point(x, 0), {.color = style_.color}));
  }
}

void AniNumber::AniDraw(Point at, int64_t value, ColorWord color, int z) {
  // Stores the new position first, so that both kinds of rebuild below already use it.
  const Point moved = at - std::exchange(at_, at);
  const bool recolored = std::exchange(style_.color, color) != color;
  if (value != value_ || z != style_.z) {
    value_ = value;
    // The z order is given when the container is attached, so a change needs a new one.
    style_.z = z;
    _Rebuild();
  } else if (recolored) {
    _BuildDigits();
  } else if (container_) {
    for (const auto& digit : container_->GetChildren()) {
      // Design y runs down and engine y up: a move by (3, 5) shifts each digit by (3, -5).
      digit->SetPosition(digit->GetPosition() + engine::Vec2(moved.x, -moved.y));
    }
  }
}

void AniNumber::SetNumber(int64_t value) {
  if (std::exchange(value_, value) != value) _Rebuild();
}

void AniNumber::SetColor(ColorWord color) {
  if (std::exchange(style_.color, color) != color) _Rebuild();
}

void AniNumber::SetPos(Point at, Coords coords) {
  // Leaves at_ alone, so the digits keep their offsets inside the container and this shift adds to
  // them.
  if (container_) container_->SetPosition(ToEngine(at, coords));
}

AniNumber& AniNumberArr::AddNumber(AniFileData* file, int64_t value, Point at,
                                   const NumberStyle& style) {
  // Held by pointer, so the returned reference survives later additions, until Clear.
  return *numbers_.emplace_back(std::make_unique<AniNumber>(layer_, file, value, at, style));
}
