// The arena's window: the opponent that the server proposes,
// and the fights that are left.
#pragma once

namespace engine {
class Node;
}

class ArenaSmallWindow {
 public:
  ArenaSmallWindow(engine::Node* parent, int z);

  int ProcLogic();
};
