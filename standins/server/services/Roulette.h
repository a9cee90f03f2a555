// The two slot machines, their prizes and the symbols on their reels. Tests change them through
// State<Roulettes>().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Records.h"

namespace standins {

struct Roulettes {
  Roulettes();

  std::vector<MsgRoulette> machines;
  std::vector<MsgRouletteReward> prizes;
  std::vector<std::string> icons;
  int next_prize = 0;   // The prizes are won in turn.
  int64_t aged_at = 0;  // When the free spins were last charged.
};

}  // namespace standins
