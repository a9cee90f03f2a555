// What the arena's window does with a tap on its attack or its refresh button, by the record that
// the server sent and what the lord has.
#pragma once

#include <vector>

#include "messages/Records.h"

// What a tap on the attack or the refresh button leads to, by the record and the lord.
enum class ArenaStep {
  Attack,            // The window before a battle.
  LackOfFood,        // A warning.
  NoFightsLeft,      // The shop, for a better grade.
  OfferCoolRemoval,  // A question with its price.
  CoolNotForGrade,   // The shop, for a better grade.
  RefreshFree,       // At once.
  RefreshForRunes,   // A question with its price.
  RefreshNoRunes,    // The shop.
  RefreshNotForGrade,
};

struct ArenaLord {
  int food = 0;
  int rune = 0;
  bool can_refresh = false;     // Of the VIP grade.
  bool can_reset_cool = false;  // Likewise.
};

ArenaStep AttackStep(const MsgArena& arena, const ArenaLord& lord);
ArenaStep RefreshStep(const MsgArena& arena, const ArenaLord& lord);
// Whether the grade already has the most fights a day that any grade has.
bool HasTopFightChance(const std::vector<MsgVip>& grades, const MsgVip* grade);
