// The map of the legions' conquest event,
// under the main menu bar.
#pragma once

#include "scenes/GameScene.h"

class ConquestScene : public GameScene {
 public:
  static ScenePtr scene();
};
