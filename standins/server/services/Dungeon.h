// The dungeons of the demo account: the regular and special ones with their floors, the parties
// sent in, the shared count of free special entries, and each floor's encounters and boss. Tests
// and the battles edit it through Account::State<DungeonHalls>().
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct DungeonHalls {
  explicit DungeonHalls(Account& account);

  std::vector<MsgDungeon> dungeons;                     // In the order of their banners.
  std::map<std::string, std::vector<MsgSpawn>> spawns;  // By dungeon id.
  std::map<std::string, int64_t> reached_at;            // When each party reached its floor.
  int64_t opened_at = 0;  // The game's time as the halls were first asked of.
  // How deep each of the world's lords has gone in a dungeon, and how long before the halls were
  // opened he got there: by dungeon id, in the order of the world's lords.
  struct Reached {
    int floor = 0;
    int64_t ago = 0;
  };
  std::map<std::string, std::vector<Reached>> lords_reached;
  int special_remain = 2;
  int special_max = 3;
  int special_updates_in = 1800;
  int special_turntime = 3600;
  int special_add_runes = 50;

  // Refuses the call when there is no such dungeon.
  MsgDungeon& Dungeon(const std::string& dungeon_id);
  // The dungeon's party stands on `floor`, before its encounters and, on a boss's floor, its boss.
  void SetFloor(const std::string& dungeon_id, int floor);
};

// After a won fight with a floor's boss: the chests are set out.
void AfterDungeonBossFight(Account& account, const std::string& dungeon_id);

}  // namespace standins
