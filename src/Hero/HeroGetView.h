// Reveals the heroes of a draw, one card after another.
// The hero card scene hosts and polls it.
#pragma once

#include <vector>

#include "Common/Navigation/SceneData.h"
#include "messages/Fwd.h"

namespace engine {
class Node;
}

class HeroGetView {
 public:
  HeroGetView(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results, engine::Node* parent,
              int z);

  int ProcLogic();
};
