/*
 * Turns a count of seconds into text, or draws a split span as a run of digit and mark sprites
 * under one node, so that Hide() takes them away together.
 */
#include "Common/Widgets/TimeDigits.h"

#include <algorithm>

#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"

using SARVOTH::MathUtil::TimeUnit;

namespace {
constexpr Frame kMenuTimeZero{23, 0};
constexpr int kFirstMark = 10;
}  // namespace

std::string GetStringSec(int seconds) {
  return SARVOTH::MathUtil::retDHMS2_inTime3(std::max(seconds, 0));
}

DigitRow StandardTimeDigits() { return {GetAniFile(AniFile::MenuCommon), kMenuTimeZero}; }

void TimeDigits::Show(engine::Node* layer, SARVOTH::MathUtil::TimeSpan span, Point at,
                      Spacing spacing, const SpriteOptions& options) {
  glyphs_ = layer->AddChild(engine::MakeRef<engine::Node>(), options.z);
  const auto put = [&](int glyph, int advance) {
    LayerAddSprite(glyphs_.get(), file_, zero_ + glyph, at, options);
    at.x += advance;
  };
  // `at` is the pen that both lambdas move. A value of 12 puts frames zero_ + 1 and zero_ + 2,
  // then its mark.
  const auto put_value = [&](int value, int unit) {
    for (const char digit : std::to_string(value)) put(digit - '0', spacing.digit);
    at.x += spacing.before_mark;
    put(kFirstMark + unit, spacing.mark);
  };
  put_value(span.first, static_cast<int>(span.unit));
  // Seconds have no smaller unit to follow them.
  if (span.unit != TimeUnit::Second) put_value(span.second, static_cast<int>(span.unit) + 1);
}
