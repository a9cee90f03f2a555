// The chaos cubes that are on sale.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class ChaoscubeWindow {
 public:
  ChaoscubeWindow(engine::Node* parent, int z);

  int ProcLogic();
};
