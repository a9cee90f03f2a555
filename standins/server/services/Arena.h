// The arena of the demo lord: the opponent on offer, the fights left today and the cool time
// between fights. Tests edit it through Account::State<ArenaGround>().
#pragma once

#include <cstdint>

#include "messages/Records.h"

namespace standins {

class Account;

struct ArenaGround {
  static constexpr int kFightsPerDay = 5;
  static constexpr int kFoodPerFight = 2000;
  static constexpr int kCoolSeconds = 10 * 60;
  static constexpr int kRefreshRunes = 20;
  static constexpr int kCoolRunes = 30;
  static constexpr int kSeasonSeconds = 7 * 24 * 60 * 60;

  explicit ArenaGround(Account& account);

  int opponent = 0;  // Of the ground's own list, round and round.
  int fights_left = kFightsPerDay;
  int free_refreshes = 1;
  int64_t cool_until = 0;
  int64_t season_started = 0;  // Seasons follow each other without a break.
};

// The record that every reply of the arena carries.
MsgArena ArenaRecord(Account& account);
// Seconds until the season ends and the next begins.
int ArenaSeasonLeft(Account& account);
// An arena fight has been fought: its food, its cool time and the next opponent.
void AfterArenaFight(Account& account);

}  // namespace standins
