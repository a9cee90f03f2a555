/*
 * Draws units for several windows: a scaled icon, and a panel that compares the current unit with
 * the next one. AddUpgradePanel places two columns through AddColumn, then the costs and the
 * chance, all measured from the panel's corner. The same column code serves both units; a null
 * `before` marks the current one and turns off the comparison. Colours carry the result: green for
 * what changes or is still to be rolled, red for what falls short.
 */
#include "Hero/UnitPictures.h"

#include <initializer_list>
#include <string>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Records.h"

using engine::Node;
using std::to_string;

namespace {

constexpr Frame kPlainPanel{32, 10};
constexpr Frame kOptionPanel{32, 12};
constexpr Frame kRandomPanel{32, 15};

constexpr int kLineHeight = 27;
constexpr TextStyle kLine{.size = 19};
constexpr TextStyle kHeading{.size = 25, .color = palette::kGold, .fit = {360, 38}};
constexpr TextStyle kRequirement{.size = 21, .align = Align::Right, .fit = {230, 32}};
constexpr TextStyle kColumnHeading{.size = 19, .color = palette::kOrange, .fit = {280, 28}};
constexpr TextStyle kUnitName{.size = 21, .color = palette::kTitle, .fit = {185, 30}};
constexpr TextStyle kOption{.size = 19, .color = kUnitOptionColor, .fit = {280, 28}};
constexpr TextStyle kMarkText{
    .size = 19, .color = palette::kBody, .valign = VAlign::Center, .fit = {245, 28}};
constexpr TextStyle kCostCaption{.size = 19, .color = palette::kTan, .fit = {120, 28}};
constexpr TextStyle kChance{.size = 21, .align = Align::Center, .fit = {220, 32}};

struct Run {
  std::string text;
  Color color = palette::kWhite;
};

void AddLine(Node* parent, Point at, std::initializer_list<Run> runs) {
  // Each run starts where the one before it ended, as SpriteAddText's result is added to x. The
  // point is a copy, so the caller's stays at the start of the line.
  for (const Run& run : runs) at.x += SpriteAddText(parent, run.text, at, kLine.Colored(run.color));
}

Color GreenIf(bool differs) { return differs ? palette::kGreen : palette::kWhite; }
Color CostColor(int held, int needed) { return held < needed ? palette::kRed : palette::kLime; }

Frame PanelFrame(const MsgUnit& next) {
  // A random range in either value decides first, so a unit with both a range and an option gets
  // the random panel.
  if (next.atk_random_max > 0 || next.hp_random_max > 0) return kRandomPanel;
  return next.option_desc.empty() ? kPlainPanel : kOptionPanel;
}

struct Stat {
  const char* caption;
  int32_t MsgUnit::* value;
  int32_t MsgUnit::* bonus;
  int32_t MsgUnit::* random_max;
};
constexpr Stat kStats[] = {
    {"ATK:", &MsgUnit::atk, &MsgUnit::atk_bonus, &MsgUnit::atk_random_max},
    {"HP:", &MsgUnit::hp, &MsgUnit::hp_bonus, &MsgUnit::hp_random_max},
};
// The column has room for two stats. They start at 60 and take 27 each, which puts the supply line
// at 114; a third would push it to 141, onto the option text at 144.
static_assert(std::size(kStats) == 2);

// `before` is the unit to compare with; null for the current unit, whose values are rolled.
void AddValues(Node* panel, Point at, const MsgUnit& unit, const MsgUnit* before) {
  const auto differs = [&](int32_t MsgUnit::* field) {
    // Marks any difference, a lower value as well as a higher one; without a unit to compare with,
    // nothing is marked.
    return before && unit.*field != before->*field;
  };
  for (const Stat& stat : kStats) {
    // The next unit's value is not settled while it has a random part, so a question mark stands
    // in for the number. The current unit has a null `before` and shows its real value.
    const bool unrolled = before && unit.*stat.random_max > 0;
    AddLine(panel, at,
            {{stat.caption, palette::kTan},
             {unrolled ? "?" : to_string(unit.*stat.value), GreenIf(unrolled)},
             {"(+" + to_string(unit.*stat.bonus) + ")", GreenIf(differs(stat.bonus))}});
    at.y += kLineHeight;
  }
  AddLine(panel, at,
          {{XeLocalizedString("USE_UNIT") + ": ", palette::kTan},
           {to_string(unit.supply_cost), GreenIf(differs(&MsgUnit::supply_cost))}});
}

void AddKindLine(Node* panel, Point at, const MsgUnit& unit, const std::string& text) {
  SpriteAddSprite(panel, GetAniFile(AniFile::WindowCommon), UnitKindFrame(unit.type_unit), at,
                  {.scale = 0.7f});
  SpriteAddSvLabeTTF(panel, text, at + Point(20, 0), kMarkText);
}

void AddColumn(Node* panel, Point at, const MsgUnit& unit, const MsgUnit* before) {
  SpriteAddSvLabeTTF(panel, XeLocalizedString(before ? "NEXT_UNIT" : "NOW_UNIT"), at,
                     kColumnHeading);
  AddUnitIcon(panel, &unit, at + Point(44, 84), 0.65f);
  SpriteAddSvLabeTTF(panel, unit.name, at + Point(100, 28), kUnitName);
  AddValues(panel, at + Point(100, 60), unit, before);
  SpriteAddSvLabeTTF(panel, unit.option_desc, at + Point(0, 144), kOption);
  AddKindLine(panel, at + Point(14, 190), unit,
              XeLocalizedString("STATE_DAMAGE") + " " + unit.advantage_desc);
  AddKindLine(panel, at + Point(14, 220), unit,
              XeLocalizedString("STATE_DEFENSE") + " " + unit.resist_desc);
}

void AddCosts(Node* panel, Point at, const MsgUnit& next, const UpgradeMeans& means) {
  // Moves `at` down by 27 + 6 = 33 after each entry, so the order of the calls is the order on
  // screen: from 322 the lines fall at 322, 355 and 388.
  const auto add = [&](std::string_view key, std::initializer_list<Run> runs) {
    SpriteAddSvLabeTTF(panel, XeLocalizedString(key), at, kCostCaption);
    AddLine(panel, at + Point(130, 0), runs);
    at.y += kLineHeight + 6;
  };
  add("CLASS_ITEM", {{XeLocalizedString("HOLD") + " " + to_string(means.class_items) + "   "},
                     {XeLocalizedString("NEED") + " " + to_string(next.need_item_count),
                      CostColor(means.class_items, next.need_item_count)}});
  add("FOOD", {{SZ_NumberChangeCommain(next.need_food), CostColor(means.food, next.need_food)}});
  // An upgrade that takes no gold gets no gold line at all.
  if (next.need_gold == 0) return;
  // Red gold is a notice and no more: Allow does not look at gold, so the upgrade can still be
  // offered.
  add("GOLD", {{SZ_NumberChangeCommain(next.need_gold), CostColor(means.gold, next.need_gold)}});
}

}  // namespace

bool UpgradeMeans::Allow(const MsgUnit& next) const {
  // Having exactly the required amount is enough for each of the three, which agrees with
  // CostColor, where red begins one below the need.
  return barracks_level >= next.need_barrack_lv && food >= next.need_food &&
         class_items >= next.need_item_count;
}

engine::Sprite* AddUnitIcon(Node* parent, const MsgUnit* unit, Point center, float scale) {
  const engine::RefPtr<engine::Sprite> icon = CreateUnitIcon(unit);
  if (!icon || !parent) return nullptr;
  icon->SetScale(scale);
  SpriteAddSprite(parent, icon, center);
  // The caller gets a plain pointer. The local reference ends here, so the icon lives as long as
  // the parent keeps it.
  return icon.get();
}

void AddUpgradePanel(Node* parent, Point at, const MsgUnit& current, const MsgUnit& next,
                     const UpgradeMeans& means) {
  Node* panel = SpriteAddSprite(parent, GetAniFile(AniFile::WindowCommon), PanelFrame(next), at);
  SpriteAddSvLabeTTF(panel, next.name + " " + XeLocalizedString("UNIT_UPGRADE"), {20, 14},
                     kHeading);
  // The same comparison as in Allow, so a red requirement goes with a refused upgrade.
  const bool barracks_too_low = means.barracks_level < next.need_barrack_lv;
  SpriteAddSvLabeTTF(
      panel, XeLocalizedString("NEED_BARRACK_LV") + ": Lv." + to_string(next.need_barrack_lv),
      {620, 18}, kRequirement.Colored(barracks_too_low ? palette::kRed : palette::kWhite));
  AddColumn(panel, {26, 64}, current, nullptr);
  AddColumn(panel, {336, 64}, next, &current);
  AddCosts(panel, {26, 322}, next, means);
  SpriteAddSvLabeTTF(panel, SuccessChanceText(next), {510, 318}, kChance);
}

// Shared by the panel and by the question asked before the last upgrade, so both show the chance
// in the same words.
std::string SuccessChanceText(const MsgUnit& next) {
  return XeLocalizedString("SUCCESS_PER") + ": " + to_string(next.success_pct) + "%";
}
