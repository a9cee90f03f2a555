/*
 * Decides what a tap leads to from plain records alone; the order of the tests settles which
 * reason is given when several hold.
 */
#include "arena/ArenaSmallWindowRules.h"

#include <algorithm>

ArenaStep AttackStep(const MsgArena& arena, const ArenaLord& lord) {
  if (!arena.can_fight) return ArenaStep::NoFightsLeft;
  if (arena.fight_available_in > 0) {
    return lord.can_reset_cool ? ArenaStep::OfferCoolRemoval : ArenaStep::CoolNotForGrade;
  }
  // Exactly enough food is enough: 10 against a need of 10 attacks.
  return lord.food < arena.fight_need_food ? ArenaStep::LackOfFood : ArenaStep::Attack;
}

ArenaStep RefreshStep(const MsgArena& arena, const ArenaLord& lord) {
  // Free calls come first, so they need no right from the grade.
  if (arena.free_refresh_count > 0) return ArenaStep::RefreshFree;
  if (!lord.can_refresh) return ArenaStep::RefreshNotForGrade;
  return lord.rune >= arena.refresh_rune ? ArenaStep::RefreshForRunes : ArenaStep::RefreshNoRunes;
}

bool HasTopFightChance(const std::vector<MsgVip>& grades, const MsgVip* grade) {
  if (!grade || grades.empty()) return false;
  return grade->arena_fight_chance_max ==
         std::ranges::max(grades, {}, &MsgVip::arena_fight_chance_max).arena_fight_chance_max;
}
