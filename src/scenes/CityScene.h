// The player's home: the city map, the menu of the selected building
// and its windows, under the main menu bar.
#pragma once

#include "scenes/GameScene.h"

class CityScene : public GameScene {
 public:
  static ScenePtr scene();
};
