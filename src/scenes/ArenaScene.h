// The arena's list of opponents,
// pushed over the legion battlefield.
#pragma once

#include "scenes/GameScene.h"

class ArenaScene : public GameScene {
 public:
  static ScenePtr scene();
};
