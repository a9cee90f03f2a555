/*
 * Lays out one skill's icon, name, level and description over a background, once, at construction.
 * The values come straight from the skill passed in, with no lookup of the hero.
 */
#include "Battle/Skills/BattleCombatSkillTextWindow.h"

#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatCardData.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/Icons.h"

namespace {
constexpr Frame kBackground{9, 2};
constexpr Color kSkillColor{58, 245, 224};
constexpr TextStyle kName{
    .size = 55, .color = kSkillColor, .align = Align::Center, .fit = {300, 70}};
constexpr TextStyle kLevel{
    .size = 40, .color = kSkillColor, .align = Align::Right, .fit = {100, 70}};
constexpr TextStyle kDescription{.size = 25, .box = {500, 0}, .fit = {500, 150}};
}  // namespace

BattleCombatSkillTextWindow::BattleCombatSkillTextWindow(const SkillData& skill) {
  AddBattleFrame(*this, kBackground);
  // The icon may be missing; the labels have fixed positions, so they do not shift without it.
  if (Node* icon = AddChild(CreateSkillIcon(skill.id, {}, 0.7f))) icon->SetPosition(-250, 200);
  AddBattleLabel(*this, skill.name, {-50, 200}, kName);
  AddBattleLabel(*this, LevelText(skill.level), {150, 200}, kLevel);
  AddBattleLabel(*this, skill.description, {-30, 85}, kDescription);
}
