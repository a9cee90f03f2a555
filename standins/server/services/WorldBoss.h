// The legion's world boss as the demo account meets it: a dragon of three parts whose hit points
// pass 32 bits, the player's cool time between attacks, the rankings of its hunters, and the
// rewards of the boss before it. Tests edit it through Account::State<WorldBossLair>().
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "messages/Records.h"
#include "standins/server/BattleReports.h"

namespace standins {

class Account;

struct WorldBossLair {
  static constexpr int kCoolSeconds = 10 * 60;
  static constexpr int kRewindRunes = 30;
  static constexpr int64_t kBlow = 420'000'000;  // What one attack takes off a part.
  // Another lord's plain attack takes as much as his might is of this.
  static constexpr int kMightOfABlow = 20'000;
  static int64_t BlowOf(const MsgLegionMember& lord);

  explicit WorldBossLair(Account& account);

  // Another lord who fought the boss. Those of the player's legion are its members.
  struct Hunter {
    MsgLegionMember lord;
    int64_t damage = 0;
    int attacks = 0;
  };

  bool awake = true;  // Without it, the boss before it is shown, if there was one.
  MsgWorldBoss boss;  // Its head count is that of the hunters, the player with them once he fights.
  int64_t woke_at = 0;
  int64_t cool_until = 0;
  int rewinds = 0;
  // The player's own; he is ranked once he has fought.
  int attacks = 0;
  int64_t damage = 0;
  std::vector<Hunter> hunters;
  // The boss before it: when it was summoned, on the game's clock, and how many lords fought it.
  bool had_previous = true;
  int64_t previous_summoned_at = 0;
  int previous_headcount = 212;
  // The rewards of a finished boss, handed out by the next look at it.
  bool reward_waiting = false;
  std::vector<MsgReward> rewards;
  std::vector<MsgReward> damage_rewards;
  std::vector<MsgReward> count_rewards;
};

// A battle against a part has been fought: the part's hit points, the player's morale, the
// all-out attacks and the cool time follow. Refuses an attack that the boss does not allow, and
// returns the hit points that the attack took.
int64_t AfterWorldBossFight(Account& account, std::string_view part_id, bool all_out);

// A battle against the boss, which outlasts the party's turns: the boss stands, and the battle is
// its, not the party's.
MsgBattleReport WorldBossReport(const MsgLord& attacker, const Clash& clash);

// The boss's latest battle, kept with the mail's battles under the world boss's link id, which
// every replay of it reads: the last fight against it, or, before the first, the battle that woke
// it, written once the first time it is asked for (the lord's first five heroes against its
// sturdiest part at full strength).
const MsgBattleReport& WorldBossBattle(Account& account);
// A fight against the boss is its latest battle from now on.
void KeepWorldBossBattle(Account& account, const std::string& report_id, MsgBattleReport battle);

// The boss as the game is told of it, with the seconds it has left.
MsgWorldBoss WorldBossNow(Account& account);

}  // namespace standins
