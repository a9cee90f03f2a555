// The hero master book and its rewards.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class MasterBookWindow {
 public:
  MasterBookWindow(engine::Node* parent, int z);

  int ProcLogic();
};
