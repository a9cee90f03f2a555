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
};
