// The legion battlefield as the demo account sees it: the player's legion, the legion it is matched
// against with its fortress, the raid on an elite force, and the rankings.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "messages/Records.h"
#include "standins/server/BattleReports.h"

namespace standins {

class Account;
struct World;

struct Battlefield {
  explicit Battlefield(Account& account);

  MsgLegion own;
  MsgLegion enemy;  // Without members, the player's legion has not been matched.
  std::vector<MsgLegionMember> members;
  // The medals of the legion's members whom the world does not list, in a legion of the world's
  // that the player has joined.
  int unlisted_medals = 0;
  std::vector<MsgOppLegionMember> enemies;
  // The fortress and the enemies' peace shields run out by the game's clock from the match's start.
  int64_t started = 0;
  MsgLegionFortress fortress;

  // "BATTLE", "REWARD", "FLEE" or "NONE".
  std::string status_raid = "BATTLE";
  std::string type_raid_result = "WIN";
  MsgDevanElite elite;    // Its time left is counted from `raid_ends` when it is sent.
  int64_t raid_ends = 0;  // By the game's clock; the elite flees then, unless it has fallen.
  // The moment of the game's clock at which the elite's history lines were as old as they say.
  int64_t history_dated = 0;
  int hit_count = 7;
  std::vector<MsgReward> rewards;
  std::vector<MsgReward> basic_rewards;

  // The rankings as they stood when the game's day began, by id: a rank's change is given
  // against them.
  struct EarlierRanks {
    int64_t day = -1;
    std::map<std::string, int, std::less<>> legions;
    std::map<std::string, int, std::less<>> lords;
  };
  EarlierRanks dawn;

  // The books that follow the members: the player's record from his lord, the legion's head
  // count, the medals that its members and the enemy's have won, both legions' places among the
  // legions and the player's among the lords, with their changes since the day began.
  void Tally(Account& account);
  // An elite whose time is up has fled, and its history's lines are as old as they are now.
  void CatchUpRaid(int64_t now);
};

// The legion ranking's entries: the player's legion first, so that it stands above those it has
// drawn level with, then the world's others, the enemy as the battlefield knows it.
std::vector<MsgLegion> RankedLegions(const Battlefield& field, const World& world);
std::vector<int64_t> Trophies(const std::vector<MsgLegion>& legions);
// The lords' rankings' entries: the player first, with these arena medals, then his legion's
// members as its list shows them, the enemy's and the world's other lords.
std::vector<MsgLegionMember> RankedLords(const Battlefield& field, const World& world,
                                         const MsgLord& lord, int arena_medals);

// How many places an entry has climbed since the day began; 0 for one that was not ranked then.
int RankChange(const std::map<std::string, int, std::less<>>& earlier, std::string_view id,
               int rank);

// The lord as the member lists show him.
MsgLegionMember LordAsMember(const MsgLord& lord);

// The legion's members are its member list and nothing else: the player as the list has him, and
// the others in its order. The raid, the hunts, the conquest and the mail name these, so that a
// lord who has left or joined is named by every window alike.
const MsgLegionMember& PlayerAmongMembers(const Battlefield& field, std::string_view player_id);
// Each member other than the player once, the first `count` of them, fewer if the list is short.
std::vector<MsgLegionMember> Comrades(const Battlefield& field, std::string_view player_id,
                                      size_t count);

// The lords' rankings' entries, tallied now, each at his place among them.
std::vector<MsgLegionMember> PlacedLords(Account& account);
// A lord as the lords' ranking lists him, at his place in it; none, or a refusal, when it does not.
std::optional<MsgLegionMember> FindRankedLord(Account& account, std::string_view id);
MsgLegionMember RankedLord(Account& account, std::string_view id);

// The player's place in the arena's ranking if he held these arena medals.
int ArenaPlace(Account& account, int arena_medals);

// A lord of the enemy legion, with what an attack on him costs, or null.
const MsgOppLegionMember* FindEnemyLord(Account& account, std::string_view id);
// Those who hold the enemy legion's fortress, with its hit points.
std::vector<MsgHero> FortressGuards(const MsgLegionFortress& fortress);

// An attack on the raid's elite, before it is fought: the elite's heroes, whose hit points add up
// to the elite's, what the attack takes off them, and the morale that it costs.
struct RaidStrike {
  Opponent opponent;
  int64_t blow = 0;
  int morale = 0;
  // The elite's whole strength, its fallen heroes' shares with it: the battle's bar is of it, as
  // the raid's page draws it.
  int64_t hp_max = 0;
};
RaidStrike StrikeRaid(Account& account, bool all_out);
// The attack has been fought: its morale is spent, and the elite's hit points, the player's hits
// and the raid's history follow, its line replaying the battle kept under the link id; an elite
// that falls ends the raid.
void AfterRaidFight(Account& account, int64_t damage, int morale, std::string link_id);

}  // namespace standins
