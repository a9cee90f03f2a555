// The arena's best recent matches, for replay.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class ChampsHighlight {
 public:
  ChampsHighlight(engine::Node* parent, int z);

  int ProcLogic();
};
