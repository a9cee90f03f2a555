// The window before a battle: the enemy, the tactic and the boosters.
// It leads to the party picker, and sends the battle request of its kind.
#pragma once

#include "Common/Navigation/SceneData.h"

namespace engine {
class Node;
}

class TacticsWindow {
 public:
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, bool scouted, int z);

  int ProcLogic();
};
