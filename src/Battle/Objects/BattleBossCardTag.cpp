/*
 * Sets the badge, nick and name side by side on a row node of their own, then shifts that node so
 * that the row is centred on the tag.
 */
#include "Battle/Objects/BattleBossCardTag.h"

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"
#include "Common/Widgets/SvLabelTTF.h"

namespace {
constexpr Frame kBackground{9, 5};
constexpr Frame kLevelBadge{12, 10};
constexpr NumberStyle kLevel{.zero = {12, 0}, .spacing = 18};
constexpr TextStyle kNick{.size = 20, .color = {240, 138, 40}};
constexpr TextStyle kName{.size = 25, .color = {254, 223, 36}};
constexpr float kNamesX = 120;
constexpr float kNamesGap = 10;
}  // namespace

BattleBossCardTag::BattleBossCardTag(int level, std::string_view nick, std::string_view name) {
  AddBattleFrame(*this, kBackground);
  Node* row = AddChild(engine::MakeRef<Node>());
  AddBattleFrame(*row, kLevelBadge);
  row->AddChild(
      engine::MakeRef<BattleCombatTextNumber>(GetBattleAniFile(), level, Point(40, 0), kLevel));

  // Returns the right end of the text. A nick 80 wide ends at 200, so the name starts at 210; if
  // that is 100 wide, the row ends at 310 and is moved to -155.
  const auto add_text = [row](std::string_view text, float x, const TextStyle& style) {
    SvLabelTTF* label = AddBattleLabel(*row, text, {x, 0}, style);
    label->SetAnchor(engine::anchor::kBottomLeft);
    return x + label->GetContentSize().width;
  };
  const float width = add_text(name, add_text(nick, kNamesX, kNick) + kNamesGap, kName);
  row->SetPosition(-width / 2, 15);
}
