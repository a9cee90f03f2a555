// The apple tree, which is shaken for rewards.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class AppleTree {
 public:
  AppleTree(engine::Node* parent, int z);

  int ProcLogic();
};
