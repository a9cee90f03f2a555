/*
 * Turns a hero, the picker's rules and the kind of task into the icon, text and clock of a card's
 * status box. GetHeroCardStatus asks its questions in order and the first that matches decides, so
 * a hero with several obstacles shows just one of them. The helpers above it each build the answer
 * for one situation and hold no state between calls. Only a free supporter and a hero who passes
 * all the tests get a check box.
 */
#include "Hero/HeroCardStatus.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"

namespace {

using Icon = HeroCardStatus::Icon;
using Clock = HeroCardStatus::Clock;

constexpr std::pair<std::string_view, std::string_view> kBonusTitles[] = {
    {"SEARCH", "BONUS_SEARCH"},
    {"DEVELOP", "BONUS_DEV"},
    {"RECRUIT", "BONUS_DRAFT"},
    {"PERSUADE", "BONUS_PERSUADE"},
};
static_assert(std::size(kBonusTitles) == 4);

// The bonus is held in permil, so dividing by 10.0 gives a percentage with one decimal: 125 is
// written as 12.5%. A kind that is not in the table keeps the plain BONUS title. No task or a zero
// bonus gives an empty text.
std::string BonusText(const MsgHero& hero, std::string_view task_kind) {
  if (task_kind.empty() || hero.task_bonus_permil == 0) return {};
  std::string_view title = "BONUS";
  for (const auto& [kind, key] : kBonusTitles) {
    if (kind == task_kind) title = key;
  }
  return StringFormat("%s\n%.1f%%", XeLocalizedString(title), hero.task_bonus_permil / 10.0);
}

HeroCardStatus Refused(std::string_view key, std::string_view table = text_table::kGeneral) {
  return {Icon::Refused, XeLocalizedString(key, table)};
}

HeroCardStatus Recovering(const MsgHero& hero) {
  if (IsInAgony(hero)) return {Icon::Agony, XeLocalizedString("HERO_AGONY"), Clock::Recovery};
  return {Icon::Injury, XeLocalizedString("HERO_INJURY"), Clock::Recovery};
}

// The party flags win over a task, and a task over an ordinary party. A hero with no task type
// counts as being in a party; if none is found for him, the text stays empty.
HeroCardStatus Locked(const MsgHero& hero) {
  if (hero.is_ctf_party) {
    return {Icon::Expedition, XeLocalizedString("CONQUEST", text_table::kConquest)};
  }
  if (hero.is_map_party) return {Icon::Expedition, XeLocalizedString("MAP_PARTY")};
  if (const std::string task = Game().GetTaskType(hero.id); !task.empty()) {
    return {Icon::Task, XeLocalizedString("TASK_" + task), Clock::Task};
  }
  const MsgParty* party = Game().GetPartyHero(hero.id);
  return {Icon::Party, party ? party->area_name : ""};
}

HeroCardStatus RosterStatus(const MsgHero& hero) {
  if (hero.is_locked) return Locked(hero);
  if (IsRecovering(hero)) return Recovering(hero);
  return {Icon::Waiting, XeLocalizedString("WAITING")};
}

HeroCardStatus SupporterStatus(const MsgHero& hero) {
  if (hero.is_locked) return {Icon::Refused, XeLocalizedString("REMAIN_TIME"), Clock::Recovery};
  return {.check_box = true};
}

HeroCardStatus FailedCondition(const HeroCondition& condition) {
  if (condition.kind == HeroCondition::Kind::Grade) return Refused("GRADE_LACK");
  return {Icon::Refused, XeLocalizedString(condition.stat) + XeLocalizedString("LACK")};
}

}  // namespace

HeroCardStatus GetHeroCardStatus(const MsgHero& hero, const HeroPickRules& rules,
                                 std::string_view task_kind) {
  const E_HEROVIEW_TYPE mode = rules.mode;
  if (mode == HEROVIEW_INFO) return RosterStatus(hero);
  if (rules.ListsSupporters()) return SupporterStatus(hero);

  // Choosing a leader skips this test, so a hero who is away goes on to the checks below.
  if (rules.IsAway(hero) && mode != HEROVIEW_SELECT_LEADER) return Locked(hero);
  if (mode == HEROVIEW_UNIT_TRANSFER) {
    // Tested before the unit count, so that the target keeps its own label even with no units.
    if (hero.id == rules.target_id) return {Icon::Task, XeLocalizedString("CARD_UNIT_TRNSFER")};
    if (hero.unit_count <= 0) return Refused("NONE_UNIT");
  }
  if (mode == HEROVIEW_TRAIN_FEED && hero.id == rules.target_id) return Refused("CARD_GROW");
  if (rules.IsFullyGrown(hero)) return Refused("CARD_GROW_NO");
  if (!rules.condition.Admits(hero)) return FailedCondition(rules.condition);
  if (rules.IsShielded(hero)) {
    return {.icon = Icon::Refused, .text = XeLocalizedString("HERO_PROTECT"), .padlock = true};
  }
  if (rules.LacksLevelForPromotion(hero)) return Refused("LEVEL_LACK", text_table::kToken);
  // Agony rules a hero out here, while a plain injury passes on and ends with a check box beside
  // the injury icon.
  if (IsInAgony(hero)) return Recovering(hero);
  // Having no units rules out only an uninjured hero in battle; an injured one still falls through
  // to the check box.
  if (mode == HEROVIEW_BATTLE && hero.unit_count <= 0 && !IsInjured(hero)) {
    return Refused("UNIT_ZERO");
  }
  // A hero that teaches shows what he teaches in the bonus's place.
  return {.icon = IsInjured(hero) ? Icon::Injury : Icon::Waiting,
          .text = mode == HEROVIEW_TRAIN_FEED ? std::string() : BonusText(hero, task_kind),
          .check_box = true};
}
