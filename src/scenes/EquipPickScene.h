// Reveals the equipment that was won.
// It is pushed, and pops itself.
#pragma once

#include <vector>

#include "messages/Fwd.h"
#include "scenes/GameScene.h"

class EquipPickScene : public GameScene {
 public:
  static ScenePtr scene(const std::vector<MsgEquip>& equips, bool premium);
};
