// The question whether to skip floors of a dungeon for food and troops.
#pragma once

#include "messages/Records.h"

namespace engine {
class Node;
}

class DungeonSkipWindow {
 public:
  DungeonSkipWindow(engine::Node* parent, const MsgDungeon& floor, int z);

  int ProcLogic();
  bool confirmed() const { return confirmed_; }

 private:
  bool confirmed_ = false;
};
