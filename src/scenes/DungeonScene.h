// The dungeons and their floors, under the main menu bar.
// It is left for the world map.
#pragma once

#include "scenes/GameScene.h"

class DungeonScene : public GameScene {
 public:
  static ScenePtr scene();
};
