// The vault that the members of a legion share.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class LegionVaultWindow {
 public:
  LegionVaultWindow(engine::Node* parent, int z);

  int ProcLogic();
};
