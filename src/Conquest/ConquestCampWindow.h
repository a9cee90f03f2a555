// The player's parties in the conquest: where each stands, its heroes, and its withdrawal.
// Its owner polls it, asks whether the parties changed, and drops it.
#pragma once

#include "messages/Records.h"

namespace engine {
class Node;
}

class ConquestCampWindow {
 public:
  // The window changes the map's record in place.
  ConquestCampWindow(MsgCtf& ctf, engine::Node* parent, int z);

  int ProcLogic();
  bool parties_changed() const { return parties_changed_; }

 private:
  bool parties_changed_ = false;
};
