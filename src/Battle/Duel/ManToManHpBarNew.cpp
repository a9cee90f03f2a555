/*
 * Builds both bars from one recipe, in which the sign of the direction picks the side and the way
 * the bar faces.
 */
#include "Battle/Duel/ManToManHpBarNew.h"

#include "Battle/BattleArt.h"

namespace {
constexpr Frame kBorder{7, 0};
constexpr float kFull = 100;
}  // namespace

ManToManHpBarNew::ManToManHpBarNew() {
  SetAnchor(engine::anchor::kBottomLeft);
  AddBattleFrame(*this, kBorder);
  enemy_bar_ = _AddBar(HP_BAR_TYPE::Enemy, -1);
  friendly_bar_ = _AddBar(HP_BAR_TYPE::Friendly, 1);
}

SvHpBar<float>* ManToManHpBarNew::_AddBar(HP_BAR_TYPE::Enum type, float direction) {
  auto* bar = AddChild(engine::MakeRef<SvHpBar<float>>(type, kFull, kFull));
  bar->SetPosition(50 * direction, -15);
  // A negative x scale mirrors the enemy's bar; the height keeps its sign, so neither bar is
  // upside down.
  bar->SetScale(0.42f * direction, 0.8f);
  return bar;
}
