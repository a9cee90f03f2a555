// Plays the opening of a chaos cube and lists what was won.
// The cube pick scene hosts and polls it.
#pragma once

#include <string>
#include <vector>

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class CubePickView {
 public:
  CubePickView(engine::Node* parent, const std::vector<MsgReward>& rewards,
               const std::string& kind);

  int ProcLogic();
};
