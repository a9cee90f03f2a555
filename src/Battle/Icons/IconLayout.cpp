/*
 * Gives the trait and status icons a common area to be placed in and a common count of turns.
 */
#include "Battle/Icons/IconLayout.h"

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"

namespace {
constexpr NumberStyle kTurnCount{.zero = {12, 0}, .spacing = 16, .align = NumberAlign::Right};
}

engine::Size GetIconArea(const engine::Node& layer) {
  return layer.GetParent() ? layer.GetParent()->GetContentSize() : kBattleCardSize;
}

engine::Node* AddTurnCount(engine::Node& icon, int turns) {
  engine::Node* number = icon.AddChild(
      engine::MakeRef<BattleCombatTextNumber>(GetBattleAniFile(), turns, Point(), kTurnCount), 1);
  // The edges of the icon are 48 from its centre, so this lies just outside the lower right
  // corner.
  number->SetPosition(50, -62);
  number->SetScale(2);
  return number;
}
