// The rules of lining up a party against an enemy: who may fight, which unit beats which, the order
// of the candidates, the recommended line-up and the totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Navigation/SceneData.h"

struct HeroModel;
struct TargetApi;

inline constexpr int kPartySlots = 5;

// A hero's id and the place it takes.
struct HeroSlot {
  std::string hero_id;
  int slot = 0;
};

using PartySlots = std::array<HeroModel*, kPartySlots>;

// A supporter, whom another lord lends: its page is read-only.
bool IsLent(const HeroModel& hero);
// Free, or in a party's own picker; not in agony; with troops.
bool CanFight(const HeroModel& hero, bool party_mode);
// "MELEE", "RANGE" or "MAGE"; empty for a hero whose unit is unknown.
std::string UnitTypeOf(const HeroModel& hero);
// The kind of unit that beats this one.
std::string CounterOf(std::string_view type_unit);
// 1 when `mine` beats `theirs`, -1 when it is beaten, 0 otherwise.
int UnitAdvantage(std::string_view mine, std::string_view theirs);

// The orders of the pickers, each true when `a` comes before `b`.
bool battle_hero_lock(const HeroModel* a, const HeroModel* b);  // Free before locked.
bool battle_hero_sort_atk(const HeroModel* a, const HeroModel* b);
bool battle_hero_sort_hp(const HeroModel* a, const HeroModel* b);
bool defense_hero_sort_lv(const HeroModel* a, const HeroModel* b);
bool defense_hero_sort_atk(const HeroModel* a, const HeroModel* b);
bool defense_hero_sort_hp(const HeroModel* a, const HeroModel* b);

// Free heroes first; then, of those that may take part, the strongest first by attack
// (`by_hp` false) or by hit points. Ties keep their order.
void SortCandidates(std::vector<HeroModel*>& heroes, bool by_hp, bool party_mode);
// The highest levels first; then, of the heroes of level 10 or more, the strongest first.
void SortGuards(std::vector<HeroModel*>& heroes, bool by_hp);

// Against each enemy its counter, then its own kind, then anyone for the places left.
std::vector<HeroSlot> RecommendParty(const std::vector<HeroModel*>& candidates,
                                     const TargetApi& enemy, bool party_mode);

// The place that the next hero takes after one was put at `cursor`.
int NextCursor(const PartySlots& slots, int cursor, int max_count);

struct PartyTotals {
  std::int64_t attack = 0;
  std::int64_t hp = 0;
  int placed = 0;
};
PartyTotals TotalsOf(const PartySlots& slots);

// An attack on a lord of the enemy legion asks first when a hero lacks troops.
bool AsksForFullTroops(E_BATTLE_VIEW kind, const PartySlots& slots);
