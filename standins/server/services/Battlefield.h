// The legion battlefield as the demo account sees it: the player's legion, the legion it is matched
// against with its fortress, the raid on an elite force, and the rankings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct Battlefield {
  explicit Battlefield(Account& account);

  MsgLegion own;
  MsgLegion enemy;  // Without members, the player's legion has not been matched.
  std::vector<MsgLegionMember> members;
  std::vector<MsgOppLegionMember> enemies;
  // The fortress and the enemies' peace shields run out by the game's clock from the match's start.
  int64_t started = 0;
  MsgLegionFortress fortress;

  // "BATTLE", "REWARD", "FLEE" or "NONE".
  std::string status_raid = "BATTLE";
  std::string type_raid_result = "WIN";
  MsgDevanElite elite;
  int hit_count = 7;
  std::vector<MsgReward> rewards;
  std::vector<MsgReward> basic_rewards;

  int ranked_legions = 100;
  int ranked_lords = 100;
};

// A lord of the enemy legion, or null.
const MsgLegionMember* FindEnemyLord(Account& account, std::string_view id);

}  // namespace standins
