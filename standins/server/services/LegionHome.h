// The demo lord's place among the legions: the other legions to join or apply to, the lords who
// have applied to the player's own, and the meeting of the allies. The own legion and its members
// are the battlefield's, so that both screens show one legion.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct LegionHome {
  explicit LegionHome(Account& account);

  std::vector<MsgLegion> others;               // Ranked and counted as `LegionsToJoin` shows them.
  std::map<std::string, int> ranking_entries;  // Each one's entry in the legion ranking, by id.
  std::vector<MsgLegionMember> applicants;
  bool alliance_meeting = true;
  int alliance_meeting_ends_in = 2 * 60 * 60;
};

// The other legions with the ranks and medals that the legion ranking gives them.
std::vector<MsgLegion> LegionsToJoin(Account& account);
// The other legion that holds this entry of the legion ranking, or null.
const MsgLegion* LegionToJoinAt(Account& account, int entry);

// Moves the lord out of their legion into the training legion that every lord without one is in.
void JoinTrainingLegion(Account& account);

}  // namespace standins
