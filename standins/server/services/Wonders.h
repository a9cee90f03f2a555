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
  int invaders_slain = 7;
  std::vector<MsgInvaderRanker> hunters;
  std::vector<MsgWonderReward> cleaning_tiers;
  std::vector<MsgRewardPlan> hunt_plans;
  std::vector<MsgReward> success_rewards;
};

// The event's prizes in the map's index reply.
void FillWonderPrizes(Account& account, MsgWorldmapIndexResponse& reply);

}  // namespace standins
