// The city's defence as an enemy scout sees it, from the reply of a scout of the lord's own city.
// The owner polls it and drops it.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class HeroDefensePosView {
 public:
  HeroDefensePosView(engine::Node* parent, const MsgLegionScoutResponse& scout, int z);

  int ProcLogic();
};
