// One recorded arena match: its bans and picks step by step,
// and then its battle.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class ChampsReplayWindow {
 public:
  ChampsReplayWindow(engine::Node* parent, int z, const MsgChampsReplayInfo& replay);

  int ProcLogic();
};
