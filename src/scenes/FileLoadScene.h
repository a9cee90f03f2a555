// Checks the resource version, has any update downloaded,
// and reloads what depends on the resources before the game begins.
#pragma once

#include "scenes/GameScene.h"

class FileLoadScene : public GameScene {
 public:
  static ScenePtr scene();
};
