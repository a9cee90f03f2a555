// The world map with its lands, areas and fields,
// under the main menu bar.
#pragma once

#include "scenes/GameScene.h"

class WorldMapScene : public GameScene {
 public:
  static ScenePtr scene();
};
