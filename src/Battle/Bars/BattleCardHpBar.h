// The hit points along the lower edge of a hero's card.
// It starts empty, so that it fills up as the card appears.
#pragma once

#include "Battle/Bars/SvHpBar.h"

class BattleCardHpBar : public SvHpBar<std::int64_t> {
 public:
  BattleCardHpBar() : SvHpBar(HP_BAR_TYPE::Card) {}

  void Fit(const engine::Node& card) {
    const engine::Size size = card.GetContentSize();
    _SetBarSize({size.width / 1.12f, size.height / 17});
    SetPosition(17, 11);
  }
};
