// The elite force that the legions are raiding.
// The controller keeps it from one raid reply to the next; between raids there is none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"

struct LegionEliteApi {
  std::string name;
  std::string id;
  int level = 0;
  std::int64_t hp_max = 0;
  std::int64_t hp = 0;
  std::int64_t remaining_seconds = 0;
  std::int64_t life_seconds = 0;
  int own_damage_percent = 0;
  int opposing_damage_percent = 0;
  std::vector<MsgHero> heroes;
  std::vector<MsgRaidHistory> raid_log;
};
