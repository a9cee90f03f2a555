/*
 * Decides who may fight, orders the lists of the pickers and fills the five places of a party. The
 * functions keep no state of their own: the lord, the tasks and the units are looked up at each
 * call. RecommendParty takes the first candidate that fits, so the order of the list it is given
 * decides who is preferred. The unit triangle is written down once, in CounterOf, and both
 * UnitAdvantage and RecommendParty rely on it.
 */
#include "Hero/HeroPartyRules.h"

#include <algorithm>

#include "Battle/TargetApi.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "messages/Constants.h"

bool IsLent(const HeroModel& hero) {
  // A hero without a lord's name counts as the player's own.
  return !hero.lord_name.empty() && hero.lord_name != Game().lord().name;
}

bool CanFight(const HeroModel& hero, bool party_mode) {
  // Party mode waives the lock alone; agony or a lack of troops still rules a hero out.
  return (party_mode || !hero.is_locked) && hero.status_hero != g_api_constants.HERO_STATUS_AGONY &&
         hero.unit_count != 0;
}

std::string UnitTypeOf(const HeroModel& hero) {
  const MsgUnit* unit = GetUnitData(hero.unit_id);
  return unit ? unit->type_unit : "";
}

std::string CounterOf(std::string_view type_unit) {
  if (type_unit == "MELEE") return "MAGE";
  // Whatever is neither MELEE nor RANGE gets RANGE, even an empty type, so callers must sort out
  // unknown units themselves.
  return type_unit == "RANGE" ? "MELEE" : "RANGE";
}

int UnitAdvantage(std::string_view mine, std::string_view theirs) {
  // The empty check has to come first, since CounterOf would name a counter for an unknown unit
  // too.
  if (mine.empty() || theirs.empty() || mine == theirs) return 0;
  // MAGE against MELEE: the counter of MELEE is MAGE, which is `mine`, so the result is 1. With
  // the sides swapped the next line gives -1.
  if (CounterOf(theirs) == mine) return 1;
  return CounterOf(mine) == theirs ? -1 : 0;
}

// Hit points are 64-bit: their low words alone would put a strong hero last.
bool battle_hero_lock(const HeroModel* a, const HeroModel* b) {
  return !a->is_locked && b->is_locked;
}
// Strict comparisons: equal heroes answer false both ways, which SortKeepingTies takes as a tie.
bool battle_hero_sort_atk(const HeroModel* a, const HeroModel* b) { return a->atk > b->atk; }
bool battle_hero_sort_hp(const HeroModel* a, const HeroModel* b) { return a->hp_64 > b->hp_64; }
bool defense_hero_sort_lv(const HeroModel* a, const HeroModel* b) { return a->level > b->level; }
bool defense_hero_sort_atk(const HeroModel* a, const HeroModel* b) { return a->atk > b->atk; }
bool defense_hero_sort_hp(const HeroModel* a, const HeroModel* b) { return a->hp_64 > b->hp_64; }

namespace {

// Ties keep the order they had, so that sorting twice changes nothing. (The standard's stable sort
// needs a buffer that this library's headers have deprecated.)
using HeroIt = std::vector<HeroModel*>::iterator;
void SortKeepingTies(HeroIt first, HeroIt last, bool (*less)(const HeroModel*, const HeroModel*)) {
  std::vector<std::pair<HeroModel*, std::ptrdiff_t>> keyed;
  for (auto hero = first; hero != last; ++hero) keyed.emplace_back(*hero, hero - first);
  std::ranges::sort(keyed, [less](const auto& a, const auto& b) {
    if (less(a.first, b.first)) return true;
    // Neither comes first by `less`, so the old position decides. Attacks of 50, 70, 50 become 70,
    // then the earlier 50, then the later one.
    return !less(b.first, a.first) && a.second < b.second;
  });
  for (const auto& [hero, position] : keyed) *first++ = hero;
}

}  // namespace

void SortCandidates(std::vector<HeroModel*>& heroes, bool by_hp, bool party_mode) {
  SortKeepingTies(heroes.begin(), heroes.end(), battle_hero_lock);
  const auto takes_part = [&](const HeroModel* hero) {
    return party_mode ? Game().GetTaskType(hero->id).empty() : !hero->is_locked;
  };
  // Outside party mode this counts the free heroes, whom the first sort has put in front, so the
  // second sort leaves the locked ones at the end untouched.
  const auto count = std::ranges::count_if(heroes, takes_part);
  SortKeepingTies(heroes.begin(), heroes.begin() + count,
                  by_hp ? battle_hero_sort_hp : battle_hero_sort_atk);
}

void SortGuards(std::vector<HeroModel*>& heroes, bool by_hp) {
  constexpr int kSeriousLevel = 10;
  SortKeepingTies(heroes.begin(), heroes.end(), defense_hero_sort_lv);
  // The list runs from high to low level, so the counted heroes are its front. With levels 30, 12,
  // 9 and 3 only the first two are sorted by strength: the 12 may pass the 30, but the 9 stays
  // third.
  const auto count = std::ranges::count_if(
      heroes, [](const HeroModel* hero) { return hero->level >= kSeriousLevel; });
  SortKeepingTies(heroes.begin(), heroes.begin() + count,
                  by_hp ? defense_hero_sort_hp : defense_hero_sort_atk);
}

std::vector<HeroSlot> RecommendParty(const std::vector<HeroModel*>& candidates,
                                     const TargetApi& enemy, bool party_mode) {
  std::vector<HeroSlot> party;
  std::array<bool, kPartySlots> filled{};
  const auto placed = [&](const HeroModel* hero) {
    return std::ranges::count(party, hero->id, &HeroSlot::hero_id) > 0;
  };
  // Leaves the place empty when nobody fits, so that a later pass can try it with a looser demand.
  const auto place_first = [&](int slot, auto&& fits) {
    for (const HeroModel* hero : candidates) {
      if (!CanFight(*hero, party_mode) || placed(hero) || !fits(*hero)) continue;
      party.push_back({hero->id, slot});
      filled[slot] = true;
      return;
    }
  };
  // All counters are placed before any hero of the foe's own kind. Against MELEE and RANGE, a lone
  // MELEE hero goes to the second place as a counter; a single combined pass would have spent it
  // on the first.
  for (const bool countering : {true, false}) {
    // The smaller bound keeps `slot` within `filled`, however many heroes the enemy may have.
    for (int slot = 0; slot < std::min(enemy.GetHeroMax(), kPartySlots); ++slot) {
      const HeroModel* foe = enemy.GetHeroSlotId(slot);
      if (!foe || filled[slot]) continue;
      const std::string wanted = countering ? CounterOf(UnitTypeOf(*foe)) : UnitTypeOf(*foe);
      place_first(slot, [&](const HeroModel& hero) { return UnitTypeOf(hero) == wanted; });
    }
  }
  // Runs over all five places, so those without a foe are filled as well.
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (!filled[slot]) place_first(slot, [](const HeroModel&) { return true; });
  }
  return party;
}

int NextCursor(const PartySlots& slots, int cursor, int max_count) {
  // With places 0, 1 and 3 taken and a maximum of 5, cursor 1 leads to 2. Cursor 4 wraps to 0, and
  // the search from there also ends at 2.
  int next = cursor + 1;
  if (next >= max_count) next = 0;
  for (int slot = next; slot < kPartySlots; ++slot) {
    if (!slots[slot]) return slot;
  }
  for (int slot = 0; slot < next; ++slot) {
    if (!slots[slot]) return slot;
  }
  // Every place is taken: the cursor still moves on by one, onto an occupied place.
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
