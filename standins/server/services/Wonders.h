// The season's wonder event: the six wonders with the attacks made on them,
// the invaders' hunt and the prizes of both. The map's index reply carries the event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"

namespace standins {

struct WonderSeason {
  explicit WonderSeason(Account& account);

  MsgWonder& Wonder(std::string_view wonder_id);

  std::vector<MsgWonder> wonders;
  std::map<std::string, std::vector<MsgWonderHistory>, std::less<>> histories;
  int need_morale = 1;
  int devan_every = 10 * 60;  // Seconds between the invaders' attacks on a wonder.
  int64_t own_cleaning = 0;
  int invaders_left = 48;
  int invaders_slain = 7;                 // By the player, in the event's phases.
  std::vector<MsgInvaderRanker> hunters;  // The others, each with his kills.
  std::vector<MsgWonderReward> cleaning_tiers;
  std::vector<MsgRewardPlan> hunt_plans;
  std::vector<MsgReward> success_rewards;
};

// An invader has fallen to the player during the event's phases: one more slain, one fewer left.
void AfterInvaderSlain(Account& account);

// The event's prizes in the map's index reply.
void FillWonderPrizes(Account& account, MsgWorldmapIndexResponse& reply);

}  // namespace standins
