// Shows the progress of a resource download,
// under the prologue on a first install.
#pragma once

#include "scenes/GameScene.h"

class FileUpdateScene : public GameScene {
 public:
  static ScenePtr scene();
};
