// The popup of an elite invader that an exploration has turned up, which leads on to its raid.
#pragma once

#include "messages/Records.h"

namespace engine {
class Node;
}

class RaidWindow {
 public:
  RaidWindow(engine::Node* parent, const MsgDevan& invader, const MsgPioneerGain* gain, int z);

  int ProcLogic();
};
