// One legion as the battlefield screens sum it up.
// The controller keeps one for the player's legion and one for its opponent.
#pragma once

#include <string>

struct LegionApi {
  std::string id;
  std::string name;
  std::string image;
  std::string leader_name;
  int member_count = 0;
  int rank = 0;
  int rank_delta = 0;  // Positive when the legion has climbed.
  int medal_count = 0;
  int battle_power = 0;
  int emblem_frame = 0;
  int emblem_background = 0;
  int emblem_mark = 0;
  int might = 0;
};
