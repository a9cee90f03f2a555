// The chaos cubes on sale, and who won what from them. Tests change them through
// State<ChaosCubes>().
#pragma once

#include <cstdint>
#include <vector>

#include "messages/Records.h"

namespace standins {

struct ChaosCubes {
  ChaosCubes();

  std::vector<MsgChaosCube> cubes;
  std::vector<MsgChaosCubeWinner> winners;
  // The next opening of a discounted cube finds the discount gone.
  bool discount_ends = false;
  // The next opening is drawn as the grand prize.
  bool ultimate_next = false;
  int64_t aged_at = 0;  // When the cubes' times were last counted down.
};

}  // namespace standins
