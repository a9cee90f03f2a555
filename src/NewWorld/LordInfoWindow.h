// A lord of the new world: the player's own castle, or another lord's, who may be attacked.
// Its owner reads attack_chosen() once it has closed.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class LordInfoWindow {
 public:
  LordInfoWindow(engine::Node* parent, bool own, bool ally, const MsgWorldMapLordInfo* lord_info,
                 int z);

  // Non-zero once it has closed.
  int ProcLogic();
  bool attack_chosen() const { return attack_chosen_; }

 private:
  bool attack_chosen_ = false;
};
