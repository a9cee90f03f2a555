/*
 * Draws card numbers from the glyphs of one shared sprite file. Each drawing function returns the
 * width it took up, which lets AddCardTroops chain its parts from right to left.
 */
#include "Hero/CardDigits.h"

#include <span>

#include "Common/Widgets/SimpleNumber.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr DigitStyle kDigits{.zero = {5, 0}, .step = 14};
constexpr DigitPlace kSlash[] = {{{5, 20}}};

int AddGlyphs(engine::Node* parent, std::span<const DigitPlace> glyphs, Point at,
              const CardDigitStyle& style) {
  // Three glyphs at scale 1 take 42: right alignment moves the start left by 42, centring by 21.
  const int width = static_cast<int>(std::ssize(glyphs) * kDigits.step * style.scale);
  if (style.align != Align::Left) at.x -= style.align == Align::Right ? width : width / 2;
  const AniFileData* file = GetAniFile(AniFile::CardCommon);
  for (const DigitPlace& glyph : glyphs) {
    SpriteAddSprite(parent, file, glyph.frame, at + Point(glyph.x * style.scale, 0),
                    {.scale = style.scale, .color = ToColorWord(style.color)});
  }
  return width;
}

}  // namespace

int AddCardNumber(engine::Node* parent, std::int64_t value, Point at, const CardDigitStyle& style) {
  return AddGlyphs(parent, LayOutDigits(value, kDigits), at, style);
}

int AddCardSlash(engine::Node* parent, Point at, const CardDigitStyle& style) {
  return AddGlyphs(parent, kSlash, at, style);
}

// `end` is the right edge. At scale 1, a three-glyph `most` ending at 100 puts the slash's end at
// 58 and that of `count` at 44.
void AddCardTroops(engine::Node* parent, std::int64_t count, std::int64_t most, Point end) {
  CardDigitStyle style{.align = Align::Right};
  end.x -= AddCardNumber(parent, most, end, style);
  end.x -= AddCardSlash(parent, end, style);
  // Set after the other two parts are drawn, so that only `count` turns red.
  if (count < most) style.color = palette::kRed;
  AddCardNumber(parent, count, end, style);
}
