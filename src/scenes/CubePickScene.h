// Opens a chaos cube and reveals its rewards.
// It is pushed, and pops itself.
#pragma once

#include <string>
#include <vector>

#include "messages/Fwd.h"
#include "scenes/GameScene.h"

class CubePickScene : public GameScene {
 public:
  static ScenePtr scene(const std::vector<MsgReward>& rewards, const std::string& kind);
};
