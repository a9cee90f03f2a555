// The storage of equipment and items, which also serves to pick one for the legion's vault.
// Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}

class DepositView {
 public:
  DepositView(engine::Node* parent, int z, bool as_picker);

  int ProcLogic();
};
