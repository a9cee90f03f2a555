// The legion's skills: the passive ones that members level up, and the active ones they use.
// Its owner polls it and drops it.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class LegionSkillWindow {
 public:
  LegionSkillWindow(engine::Node* parent, const MsgLegion& legion, int z);

  int ProcLogic();
};
