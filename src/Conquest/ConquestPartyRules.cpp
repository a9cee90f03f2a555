/*
 * Judges heroes by their flags and by the game's busy check, and turns the verdicts into sorted
 * lists and slot assignments. Nothing is stored here: heroes are handled through pointers and
 * references that the caller must keep alive. The recommendation takes heroes in the order given,
 * so the list has to be sorted first if the strongest are to be chosen.
 */
#include "Conquest/ConquestPartyRules.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"

bool IsConquestBusy(const HeroModel& hero) {
  return hero.is_locked || hero.is_ctf_party || hero.is_map_party || Game().IsHeroBusy(hero.id);
}

bool IsConquestUsable(const HeroModel& hero) {
  return !IsConquestBusy(hero) && hero.status_hero != "AGONY" && hero.unit_count != 0;
}

void SortConquestHeroes(std::vector<HeroModel*>& heroes, bool by_hp) {
  std::vector<HeroModel*> free;
  std::vector<HeroModel*> busy;
  for (HeroModel* hero : heroes) (IsConquestBusy(*hero) ? busy : free).push_back(hero);
  // Equal strengths keep their order: the position breaks the tie.
  std::vector<std::pair<HeroModel*, size_t>> ranked;
  for (size_t i = 0; i < free.size(); ++i) ranked.emplace_back(free[i], i);
  // std::ranges::sort isn't stable, so equal values fall back on the saved index.
  std::ranges::sort(ranked, [by_hp](const auto& a, const auto& b) {
    const int64_t left = by_hp ? a.first->hp_64 : a.first->atk;
    const int64_t right = by_hp ? b.first->hp_64 : b.first->atk;
    return left != right ? left > right : a.second < b.second;
  });
  heroes.clear();
  for (const auto& [hero, index] : ranked) heroes.push_back(hero);
  heroes.insert(heroes.end(), busy.begin(), busy.end());
}

std::vector<HeroSlot> RecommendConquestParty(const std::vector<HeroModel*>& heroes) {
  std::vector<HeroSlot> chosen;
  auto next = heroes.begin();
  for (int slot = 0; slot < kPartySlots; ++slot) {
    // The search resumes behind the last pick, so no entry is taken twice; too few usable heroes
    // give a shorter result.
    next = std::find_if(next, heroes.end(),
                        [](const HeroModel* hero) { return IsConquestUsable(*hero); });
    if (next == heroes.end()) break;
    chosen.push_back({(*next)->id, slot});
    ++next;
  }
  return chosen;
}

PartySlots PlaceConquestParty(std::vector<HeroModel>& heroes, const std::vector<int>& places) {
  PartySlots slots{};
  const size_t count = std::min(heroes.size(), places.size());
  for (size_t i = 0; i < count; ++i) {
    const int place = places[i];
    if (place < 0 || place >= kPartySlots || slots[place]) continue;
    // The slot points into `heroes`, so resizing that vector later would leave it dangling. Places
    // {1, 1, 7} fill only slot 1, with the first hero.
    slots[place] = &heroes[i];
  }
  return slots;
}
