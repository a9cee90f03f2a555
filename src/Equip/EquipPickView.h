// Opens a box and presents the piece of equipment in it.
// The equipment pick scene hosts and polls it.
#pragma once

#include <vector>

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class EquipPickView {
 public:
  EquipPickView(engine::Node* parent, const std::vector<MsgEquip>& equips, bool premium);

  int ProcLogic();
};
