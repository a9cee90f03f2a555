// The demo lord's place among the legions: the other legions to join or apply to, the lords who
// have applied to the player's own, and the meeting of the allies. The own legion and its members
// are the battlefield's, so that both screens show one legion.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct LegionHome {
  explicit LegionHome(Account& account);

  // The world's legions that the player is offered, by id.
  std::vector<std::string> to_join = {"legion-3", "legion-4", "legion-5", "legion-6"};
  std::vector<MsgLegionMember> applicants;
  bool alliance_meeting = true;      // Until the player has gone to it.
  int64_t alliance_meeting_ends_at;  // By the game's clock.
};

// The legions that the player is offered, with the ranks and trophies of the legion ranking.
std::vector<MsgLegion> LegionsToJoin(Account& account);

// Moves the lord out of their legion into the training legion that every lord without one is in.
void JoinTrainingLegion(Account& account);

}  // namespace standins
