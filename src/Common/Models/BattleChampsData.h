// The arena match being replayed.
// The controller owns the current one and the reply adapter fills it.
#pragma once

#include <string>
#include <utility>

struct BattleChampsData {
  BattleChampsData(std::string outcome, std::string name, int level)
      : result(std::move(outcome)), opponent_name(std::move(name)), opponent_level(level) {}

  std::string result;
  std::string opponent_name;
  int opponent_level = 0;

  int win_count = 0;
  int lose_count = 0;
  int rank_current = 0;
  int rank_preview = 0;
  int medal_count = 0;
  int medal_gained = 0;
  int chaos_crystals = 0;
  int chaos_crystals_gained = 0;
};
