/*
 * Lays out a number's digits as children of the node and remembers where they end, so that a mark
 * can follow them.
 */
#include "Battle/Bars/BattleCombatTextNumber.h"

#include <utility>

#include "animation/SpriteFunctions.h"

BattleCombatTextNumber::BattleCombatTextNumber(AniFileData* file, std::int64_t value, Point at,
                                               const NumberStyle& style)
    : number_(this, file, value, at, style) {
  // The digits are laid out from the top of the canvas.
  number_.GetSprite()->SetPosition(-ToEngine(Point()));
  const auto glyphs = LayOutNumber(value, style);
  // The y is negated because `at` counts downwards and node positions upwards.
  end_ = {at.x + (glyphs.empty() ? 0 : glyphs.back().x + style.spacing), -at.y};
}

void BattleCombatTextNumber::SetColor(engine::Color color) {
  for (const auto& child : GetChildren()) SpriteChangeColor(child, color);
}

void BattleCombatTextNumber::AddMarkBack(const AniFileData* file, Frame frame) {
  // A null file returns before the flag is set, so it does not use up the one call.
  if (!file || std::exchange(has_mark_, true)) return;
  if (Node* mark = AddChild(file->CreateSprite(frame))) mark->SetPosition(end_);
}
