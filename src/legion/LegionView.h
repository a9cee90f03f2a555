// The lord's legion, or the ways to join or found one.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class LegionView {
 public:
  LegionView(engine::Node* parent, int tab, int z);

  int ProcLogic();
};
