// A statue of the new world, with the inscription its legion wrote.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class StatueWindow {
 public:
  StatueWindow(engine::Node* parent, const MsgWorldMapObject& statue, int z);

  // Non-zero once it has closed.
  int ProcLogic();
};
