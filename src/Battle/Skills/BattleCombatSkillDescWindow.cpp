/*
 * Lays out the hero's panel at fixed offsets, once, while it is constructed. The hero is found by
 * id among the combat cards, and everything but the background depends on that card.
 */
#include "Battle/Skills/BattleCombatSkillDescWindow.h"

#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Pictures.h"
#include "Table/CommonTextTable.h"
#include "engine/platform/Log.h"

namespace {

constexpr Frame kBackground{9, 3};
constexpr Frame kLevelBadge{12, 10};

constexpr TextStyle Centered(int size, Color color, Size fit) {
  return {.size = size, .color = color, .align = Align::Center, .fit = fit};
}
constexpr TextStyle kHeading = Centered(21, palette::kDarkGrey, {150, 50});
constexpr TextStyle kLevel = Centered(30, palette::kWhite, {80, 50});
constexpr TextStyle kNick = Centered(25, {239, 138, 34}, {250, 50});
constexpr TextStyle kName = Centered(28, {255, 227, 40}, {150, 50});

void AddOtherTraits(engine::Node& panel, const std::vector<SkillData>& skills) {
  engine::Vec2 at(-250, 120);
  // Starts at the second entry, leaving the first trait out. Nameless entries take no room: with
  // names at 1 and 3 only, the icons stand at x -250 and -180.
  for (std::size_t i = 1; i < skills.size(); ++i) {
    if (skills[i].name.empty()) continue;
    engine::Node* icon = panel.AddChild(CreateSkillIcon(skills[i].id, {}, 0.6f));
    // A trait whose icon could not be made still takes up its 70 units.
    if (icon) icon->SetPosition(at);
    at.x += 70;
  }
}

}  // namespace

BattleCombatSkillDescWindow::BattleCombatSkillDescWindow(std::string_view hero_id) {
  AddBattleFrame(*this, kBackground);
  const BattleCombatCard* card = FindHeroCard(hero_id);
  ENGINE_ASSERT(card, "Actor not Found!!");
  // Where the assertion does not stop the program, the panel keeps just its background.
  if (!card) return;
  const BattleCombatCardData& hero = card->data();

  Node* picture = AddChild(CreatePicture(SvPathGetter::Get()->GetCardFileName_Mid(hero.card_id)));
  // Raised by half the picture's own height: one 200 high is placed at y 167.
  picture->SetPosition(130, 67 + picture->GetContentSize().height / 2);

  AddBattleLabel(*this, CommonText("Text01"), {-240, 170}, kHeading);
  AddOtherTraits(*this, card->skills());
  AddBattleFrame(*this, kLevelBadge, {-250, 25});
  AddBattleLabel(*this, std::to_string(hero.level), {-180, 35}, kLevel);
  AddBattleLabel(*this, hero.nick, {-15, 35}, kNick);
  AddBattleLabel(*this, hero.name, {190, 35}, kName);
}
