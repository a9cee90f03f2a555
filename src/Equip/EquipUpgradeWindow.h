// The smithy for one piece of equipment: reinforce, evolve and refine it.
// Its owner polls it and asks whether the piece changed.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class EquipUpgradeWindow {
 public:
  EquipUpgradeWindow(engine::Node* parent, const MsgEquip& equip, int tab, int z);

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  bool changed_ = false;
};
