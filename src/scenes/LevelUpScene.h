// Celebrates the lord's new level.
// It is pushed, and pops itself.
#pragma once

#include "scenes/GameScene.h"

class LevelUpScene : public GameScene {
 public:
  static ScenePtr scene();
};
