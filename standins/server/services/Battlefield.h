// The legion battlefield as the demo account sees it: the player's legion, the legion it is matched
// against with its fortress, the raid on an elite force, and the rankings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"
#include "standins/server/BattleReports.h"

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
  MsgDevanElite elite;    // Its time left is counted from `raid_ends` when it is sent.
  int64_t raid_ends = 0;  // By the game's clock; the elite flees then, unless it has fallen.
  int hit_count = 7;
  std::vector<MsgReward> rewards;
  std::vector<MsgReward> basic_rewards;

  // How many stand in the rankings, the player's legion and the player among them.
  int ranked_legions = 100;
  int ranked_lords = 200;

  // The books that follow the members: the player's record from his lord, the legion's head
  // count, the medals its members have won and its place among the legions.
  void Tally(const MsgLord& lord);
  // An elite whose time is up has fled.
  void CatchUpRaid(int64_t now);
};

// The medals of the legion ranking's entries: the player's legion first, so that it stands above
// those it has drawn level with, then the others, whose medals fall with their place.
std::vector<int64_t> LegionMedals(const Battlefield& field);

// The lord as the member lists show him.
MsgLegionMember LordAsMember(const MsgLord& lord);

// A lord of the enemy legion, with what an attack on him costs, or null.
const MsgOppLegionMember* FindEnemyLord(Account& account, std::string_view id);
// Those who hold the enemy legion's fortress.
std::vector<MsgHero> FortressGuards();

// An attack on the raid's elite, before it is fought: the elite's heroes, whose hit points add up
// to the elite's, what the attack takes off them, and the morale that it costs.
struct RaidStrike {
  Opponent opponent;
  int64_t blow = 0;
  int morale = 0;
};
RaidStrike StrikeRaid(Account& account, bool all_out);
// The attack has been fought: its morale is spent, and the elite's hit points, the player's hits
// and the raid's history follow; an elite that falls ends the raid.
void AfterRaidFight(Account& account, int64_t damage, int morale);

}  // namespace standins
