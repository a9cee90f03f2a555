// Writes a battle report blow by blow, keeping the books so that the report agrees with itself:
// hit points left, statuses, damage dealt and the parties' totals.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class BattleScript {
 public:
  static constexpr char kWall[] = "WALL";

  struct Hit {
    std::string target;
    int percent = 0;  // Of the target's maximum hit points.
    std::string effect = "DAMAGE";
    std::string bonus = {};
    std::string status = {};  // Lasts for two of the target's turns.
    int64_t amount = 0;       // Hit points, in place of the percent.
  };
  using Hits = std::vector<Hit>;

  // Heroes are named by their card ids, and take the slots in the order given.
  static MsgBattlePartyInfo Party(const MsgLord& lord, std::vector<MsgHero> heroes);
  // Heroes keep their own ids, and stand in the places given, one to a hero.
  static MsgBattlePartyInfo Party(const MsgLord& lord, std::vector<MsgHero> heroes,
                                  const std::vector<int>& slots);

  explicit BattleScript(MsgBattleReport opening);

  MsgBattleReport& report() { return report_; }
  int64_t HitPoints(const std::string& id) const { return fighters_.at(id).hp; }

  // For the hits of a trap or a catapult.
  std::vector<MsgBattleTargetInfo> Land(const Hits& hits, const std::string& actor = {});
  void Duel(const std::string& provoker, const std::string& provokee, const std::string& winner);
  void Capture(const std::string& capturer, const std::string& prisoner);

  // A status hurts the hero at the start of the next turn, which has to be that hero's.
  void Tick(const std::string& hero, const std::string& status, int percent);
  // Each of these is one turn.
  void Attack(const std::string& actor, Hit hit);
  void Skill(const std::string& actor, const std::string& skill_id, const Hits& hits);
  // Makes the turns so far the uncounted ones.
  void EndInitialTurns();

  MsgBattleReport Finish(std::string winner, std::string result);

 private:
  struct Fighter {
    int64_t hp = 0;
    int64_t hp_max = 0;
    int shield = 0;
    int damage_dealt = 0;
    std::vector<MsgBattleStatusInfo> statuses = {};
  };

  MsgBattleTargetInfo _Land(const Hit& hit);
  const MsgHero& _Hero(const std::string& id) const;
  int _Settle(MsgBattlePartyInfo& party);

  MsgBattleReport report_;
  MsgBattleTurnInfo turn_;
  std::map<std::string, Fighter> fighters_;
};

}  // namespace standins
