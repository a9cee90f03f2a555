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

  int opponent = 0;  // Of the ground's own list, round and round.
  int fights_left = kFightsPerDay;
  int free_refreshes = 1;
  int64_t cool_until = 0;
};

// The record that every reply of the arena carries.
MsgArena ArenaRecord(Account& account);
// An arena fight has been fought: its food, its cool time and the next opponent.
void AfterArenaFight(Account& account);

}  // namespace standins
