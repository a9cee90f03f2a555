/*
 * Decides which place of the party the cursor goes to and which heroes to suggest for a turn. Both
 * work on the places listed in picking and leave the caller's party untouched, as suggestions are
 * tried on a copy.
 */
#include "arena/ChampsPickRules.h"

#include <algorithm>

#include "Common/Models/HeroModel.h"

bool MayPick(const HeroModel& hero) { return CanFight(hero, false); }

bool IsPlace(int slot) { return slot >= 0 && slot < kPartySlots; }

int PickCursor(std::span<const int> picking, const PartySlots& mine, int given, bool keep,
               int current) {
  const bool of_turn = std::ranges::find(picking, given) != picking.end();
  if (keep) return of_turn ? given : current;
  for (const int slot : picking) {
    // IsPlace comes first to keep a number outside the party from indexing mine. With picking {2,
    // 3}, 2 filled and 3 empty, the cursor goes to 3, whatever given is.
    if (IsPlace(slot) && !mine[slot]) return slot;
  }
  if (of_turn) return given;
  return picking.empty() ? current : picking.front();
}

std::vector<HeroSlot> RecommendPicks(const std::vector<HeroModel*>& roster, const PartySlots& mine,
                                     std::span<const int> picking, const EnemyKinds& enemies) {
  PartySlots board = mine;
  std::vector<HeroSlot> picks;
  // Compares pointers, so mine must point to the roster's own heroes.
  const auto stands = [&](const HeroModel* hero) { return std::ranges::count(board, hero) > 0; };
  // One pass over the empty places of the turn, with one test of a hero against its enemy.
  const auto pass = [&](auto fits) {
    for (const int slot : picking) {
      if (!IsPlace(slot) || board[slot]) continue;
      const auto chosen = std::ranges::find_if(roster, [&](const HeroModel* hero) {
        return hero && MayPick(*hero) && !stands(hero) && fits(*hero, enemies[slot]);
      });
      if (chosen == roster.end()) continue;
      board[slot] = *chosen;
      picks.push_back({(*chosen)->id, slot});
    }
  };
  // Each pass covers the whole turn before the next begins, so a hero with the advantage at a
  // later place isn't used up as filler at an earlier one. The picks thus come in order of fit,
  // not of place.
  pass([](const HeroModel& hero, const std::string& enemy) {
    return !enemy.empty() && UnitAdvantage(UnitTypeOf(hero), enemy) > 0;
  });
  pass([](const HeroModel& hero, const std::string& enemy) {
    return !enemy.empty() && UnitTypeOf(hero) == enemy;
  });
  pass([](const HeroModel&, const std::string&) { return true; });
  return picks;
}
