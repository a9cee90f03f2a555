#include "Hero/HeroPartyRules.h"

#include <algorithm>

#include "Battle/TargetApi.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "messages/Constants.h"

bool CanFight(const HeroModel& hero, bool party_mode) {
  return (party_mode || !hero.is_locked) && hero.status_hero != g_api_constants.HERO_STATUS_AGONY &&
         hero.unit_count != 0;
}

std::string UnitTypeOf(const HeroModel& hero) {
  const MsgUnit* unit = GetUnitData(hero.unit_id);
  return unit ? unit->type_unit : "";
}

std::string CounterOf(std::string_view type_unit) {
  if (type_unit == "MELEE") return "MAGE";
  return type_unit == "RANGE" ? "MELEE" : "RANGE";
}

int UnitAdvantage(std::string_view mine, std::string_view theirs) {
  if (mine.empty() || theirs.empty() || mine == theirs) return 0;
  if (CounterOf(theirs) == mine) return 1;
  return CounterOf(mine) == theirs ? -1 : 0;
}

void SortCandidates(std::vector<HeroModel*>& heroes, bool by_hp, bool party_mode) {
  // Ties keep the order they had, so that sorting twice changes nothing.
  std::vector<std::pair<HeroModel*, int>> keyed;
  for (int index = 0; index < std::ssize(heroes); ++index) keyed.emplace_back(heroes[index], index);
  std::ranges::sort(keyed, [](const auto& a, const auto& b) {
    return std::pair(a.first->is_locked, a.second) < std::pair(b.first->is_locked, b.second);
  });
  const auto takes_part = [&](const HeroModel* hero) {
    return party_mode ? Game().GetTaskType(hero->id).empty() : !hero->is_locked;
  };
  const auto count = std::ranges::count_if(heroes, takes_part);
  // Hit points are 64-bit: their low words alone would put a strong hero last.
  const auto value = [by_hp](const HeroModel* hero) {
    return by_hp ? hero->hp_64 : std::int64_t{hero->atk};
  };
  std::sort(keyed.begin(), keyed.begin() + count, [&](const auto& a, const auto& b) {
    return std::pair(-value(a.first), a.second) < std::pair(-value(b.first), b.second);
  });
  for (int index = 0; index < std::ssize(heroes); ++index) heroes[index] = keyed[index].first;
}

std::vector<HeroSlot> RecommendParty(const std::vector<HeroModel*>& candidates,
                                     const TargetApi& enemy, bool party_mode) {
  std::vector<HeroSlot> party;
  std::array<bool, kPartySlots> filled{};
  const auto placed = [&](const HeroModel* hero) {
    return std::ranges::count(party, hero->id, &HeroSlot::hero_id) > 0;
  };
  const auto place_first = [&](int slot, auto&& fits) {
    for (const HeroModel* hero : candidates) {
      if (!CanFight(*hero, party_mode) || placed(hero) || !fits(*hero)) continue;
      party.push_back({hero->id, slot});
      filled[slot] = true;
      return;
    }
  };
  for (const bool countering : {true, false}) {
    for (int slot = 0; slot < std::min(enemy.GetHeroMax(), kPartySlots); ++slot) {
      const HeroModel* foe = enemy.GetHeroSlotId(slot);
      if (!foe || filled[slot]) continue;
      const std::string wanted = countering ? CounterOf(UnitTypeOf(*foe)) : UnitTypeOf(*foe);
      place_first(slot, [&](const HeroModel& hero) { return UnitTypeOf(hero) == wanted; });
    }
  }
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!filled[slot]) place_first(slot, [](const HeroModel&) { return true; });
  }
  return party;
}

int NextCursor(const PartySlots& slots, int cursor, int max_count) {
  int next = cursor + 1;
  if (next >= max_count) next = 0;
  for (int slot = next; slot < kPartySlots; ++slot) {
    if (!slots[slot]) return slot;
  }
  for (int slot = 0; slot < next; ++slot) {
    if (!slots[slot]) return slot;
  }
  return next;
}

PartyTotals TotalsOf(const PartySlots& slots) {
  PartyTotals totals;
  for (const HeroModel* hero : slots) {
    if (!hero) continue;
    totals.attack += hero->atk;
    totals.hp += hero->hp_64;
    ++totals.placed;
  }
  return totals;
}

bool AsksForFullTroops(E_BATTLE_VIEW kind, const PartySlots& slots) {
  return kind == BATTLE_VIEW_PVP && std::ranges::any_of(slots, [](const HeroModel* hero) {
           return hero && hero->unit_count < hero->unit_max;
         });
}
