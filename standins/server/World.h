// The rest of the demo world: the other legions and lords, made once from a seed, each with one
// score in every ranking. The rankings, the season and the hunts read them from here, and the
// player and his legion stand among them at the places that their own scores earn.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "messages/Records.h"

namespace standins {

class Account;

struct World {
  static constexpr uint32_t kSeed = 0x5a4d0b1e;
  static constexpr int kLegions = 106;  // Beside the player's own.
  // Beside the player, his legion and the enemy's, and those that other services name.
  static constexpr int kLords = 190;

  struct Legion {
    MsgLegion legion;  // Its trophies are its `medal_count`.
    int season_points = 0;
  };
  struct Lord {
    MsgLegionMember lord;  // In the legion that `legion_id` names; his medals are his own.
    int season_points = 0;
    int boss_attacks = 0;  // On the world boss that is awake, each of one blow.
    int invaders_slain = 0;
  };

  World();

  // Each refuses the call when there is no such legion or lord.
  Legion& LegionOf(std::string_view id);
  const Lord& LordOf(std::string_view id) const;
  const Lord& LordNamed(std::string_view name) const;
  // Null when the world has no such lord.
  const Lord* FindLord(std::string_view id) const;

  // What the player, and his legion, contributed in the season: the season points of his
  // victories in the new world. The castle's page and both its rankings read them from here.
  void Contribute(int season_points, bool in_a_legion);
  int own_legion_season_points = 0;
  int own_season_points = 0;
  // The central castle's treasury, which pays for its national policy, and what its next
  // financial level asks.
  struct Treasury {
    int level = 2;
    int gold = 0;
    int food = 0;
    int next_gold = 5'000'000;
    int next_food = 3'000'000;
  } treasury;
  std::vector<Legion> legions;
  std::vector<Lord> lords;
};

}  // namespace standins
