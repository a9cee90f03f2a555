// The history of a legion's raid on a boss: who struck, for how much, and their replays.
// Its owner polls it and drops it.
#pragma once

#include <string>
#include <vector>

#include "messages/Records.h"

namespace engine {
class Node;
}

class RaidHistoryWindow {
 public:
  // A stored report's raid: `legion_id` is the player's legion, `sentiment` how the raid went.
  RaidHistoryWindow(engine::Node* parent, std::string legion_id,
                    std::vector<MsgRaidHistory> histories, std::string sentiment, int z);

  int ProcLogic();
};
