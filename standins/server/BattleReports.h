// The battle reports. The server decides no battle: a canned report, for the replays of stored and
// shared battles, is a script in which the account's lord attacks with the same five heroes, his
// own where he holds them; a fight is written between the sides that its request names, its end
// decided beforehand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

// Link ids. Any other id gives the field battle.
namespace reports {
// Won in the open, with a dodge, a heal, a burn that ticks, and deaths on both sides.
inline constexpr std::string_view kField = "FIELD";
// Won against a wall and a trap, after a duel whose loser is taken prisoner. It yields pillage.
inline constexpr std::string_view kSiege = "SIEGE";
// Catapults on both sides and a duel refused; lost when the turns run out.
inline constexpr std::string_view kCatapults = "CATAPULTS";
// Against a dragon whose hit points do not fit in 32 bits. A reply of the server's gives the live
// boss's latest battle under this id instead (StoredBattle, Mail.h).
inline constexpr std::string_view kWorldBoss = "WORLD_BOSS";
// The battle that woke the boss, which the summons and the legion's line of it show.
inline constexpr std::string_view kWorldBossWaking = "WORLD_BOSS_WAKING";
// The tutorial's raid: the field battle, whose pillage its chapter pays.
inline constexpr std::string_view kTutorialRaid = "TUTORIAL";
inline constexpr std::string_view kRetreats[] = {"RETREAT0", "RETREAT1", "RETREAT2", "RETREAT3"};
}  // namespace reports

MsgBattleReport CannedReport(const Account& account, std::string_view link_id);

// The other side of a battle, as the server has described it to the player: a lord, a legion's
// quarry, a boss or a band of raiders.
struct Opponent {
  std::string id;
  std::string name;
  int level = 0;
  std::vector<MsgHero> heroes;  // A hero without an id is given one of the opponent's.
  std::vector<int> slots = {};  // Empty: the heroes stand in the order given.
};

// A battle between the sides that its request names, the attacker's lord leading the party. The
// blows follow one pattern whoever fights, and the end is decided beforehand.
struct Clash {
  std::string type_battle = "PVE";
  std::string type_area = "PLAIN";
  std::vector<MsgHero> party;  // The attacker's heroes as he sent them,
  std::vector<int> slots;      // each in the place he gave it.
  Opponent opponent;
  bool party_wins = true;
  // An opponent who cannot fall in one battle loses this many hit points, and the battle lasts
  // until its turns run out.
  int64_t endured = 0;
  // What a victory brings: fame and medals for the lord, gold and food carried off by the
  // party's first hero.
  int fame = 0;
  int medals = 0;
  int gold = 0;
  int food = 0;
};

MsgBattleReport ClashReport(const MsgLord& attacker, const Clash& clash);

// A blow at a quarry that outlasts a battle: the battle is the quarry's while it still stands, and
// the party's only when the blow fells it. What the blow took and won stays as it is.
void JudgeBlow(MsgBattleReport& report);

// The gold and food that a report shows as taken, and the fame and medals it shows as won, go to
// the lord: a raid's medals to his raid medals, any other's to his battle medals.
void PaySpoils(Account& account, const MsgBattleReport& report);

// The troops and hit points that the report leaves the attacker's heroes are theirs from now on;
// a lent hero's go back with him to his lord. Returns the party as it came back.
std::vector<MsgHero> BookLosses(Account& account, const MsgBattleReport& report);

}  // namespace standins
