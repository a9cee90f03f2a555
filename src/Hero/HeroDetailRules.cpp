/*
 * Each answer is worked out afresh from the arguments, and nothing is stored between calls. The
 * pointers handed back point into the caller's own policy list or hero, so they last only as long
 * as that list stays unchanged. Slot numbers are turned into decimal text before a search, because
 * the records keep their slot ids as strings.
 */
#include "Hero/HeroDetailRules.h"

#include <algorithm>

#include "Common/Models/HeroModel.h"
#include "messages/Constants.h"

int ExpPercent(int exp, int exp_max) {
  if (exp_max <= 0 || exp < 0) return 0;
  // Widened to 64 bits first, since exp * 100 would overflow an int from 21,474,837 on. The
  // division truncates, so 30 of 80 gives 37, and there is no cap as in ExpShare: 150 of 100 gives
  // 150.
  return static_cast<int>(int64_t{exp} * 100 / exp_max);
}

float ExpShare(int exp, int exp_max) {
  if (exp_max <= 0 || exp < 0) return 0;
  return std::min(1.0f, static_cast<float>(exp) / static_cast<float>(exp_max));
}

const MsgGrowthPolicy* GrowthPolicyOf(const std::vector<MsgGrowthPolicy>& policies,
                                      std::string_view type_growing) {
  const auto found = std::ranges::find(policies, type_growing, &MsgGrowthPolicy::type_growing);
  if (found != policies.end()) return &*found;
  return policies.empty() ? nullptr : &policies.back();
}

int EquipSlotAt(int screen_x) {
  // The left edge of each slot belongs to it: 119 gives 0, 120 and 229 give 1, 230 gives 2.
  if (screen_x < 120) return 0;
  return screen_x < 230 ? 1 : 2;
}

bool IsHurt(const HeroModel& hero) {
  return hero.status_hero == g_api_constants.HERO_STATUS_INJURY ||
         hero.status_hero == g_api_constants.HERO_STATUS_AGONY;
}

HeroStatusLine StatusLineOf(const HeroModel& hero, std::string_view task_type,
                            const MsgParty* party) {
  using Kind = HeroStatusLine::Kind;
  // Being hurt outranks everything else, even a lock. Past the lock check below the hero is known
  // to be locked, and the remaining checks only look for the reason.
  if (IsHurt(hero)) {
    const bool agony = hero.status_hero == g_api_constants.HERO_STATUS_AGONY;
    return {Kind::Hurt, agony ? "HERO_AGONY" : "HERO_INJURY"};
  }
  if (!hero.is_locked) return {Kind::Status, "HERO_" + hero.status_hero};
  if (hero.is_ctf_party) return {Kind::FortParty, "HERO_CTF"};
  if (hero.is_map_party) return {Kind::MapParty, "MAP_PARTY"};
  if (!task_type.empty()) return {Kind::Task, "TASK_" + std::string(task_type)};
  if (party) return {Kind::Party, party->area_name};
  return {};
}

const MsgTrait* TraitInSlot(const HeroModel& hero, int slot) {
  const std::string id = std::to_string(slot);
  const auto found = std::ranges::find(hero.traits, id, &MsgTrait::slot_id);
  return found == hero.traits.end() ? nullptr : &*found;
}

bool CanLevelTrait(const HeroModel& hero, const MsgTrait& trait) {
  return hero.levelup_event_count > 0 && trait.is_unlocked && !trait.is_max_level;
}

bool HasOfferFor(const HeroModel& hero, int slot) {
  const std::string id = std::to_string(slot);
  return std::ranges::count(hero.option_traits, id, &MsgTraitOption::slot_id) > 0;
}

// Only the first waiting offer can be taken up: the others wait their turn.
TraitSlotAction TraitSlotActionOf(const HeroModel& hero, int slot) {
  if (hero.traits.empty()) return TraitSlotAction::None;
  const std::string id = std::to_string(slot);
  // Tested before the slot's own trait, so an offer for a filled slot comes ahead of spending a
  // point there.
  if (!hero.option_traits.empty() && hero.option_traits.front().slot_id == id) {
    return TraitSlotAction::ChooseOffer;
  }
  const MsgTrait* trait = TraitInSlot(hero, slot);
  if (!trait) return TraitSlotAction::None;
  // A trait record with an empty name stands for an empty slot.
  if (!trait->name.empty()) return TraitSlotAction::SpendPoint;
  return hero.option_traits.empty() ? TraitSlotAction::CheckBooks
                                    : TraitSlotAction::OtherOfferWaits;
}
