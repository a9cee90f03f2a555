// An arena match from the search for an opponent
// through the bans and picks.
#pragma once

#include "scenes/GameScene.h"

class ChampsScene : public GameScene {
 public:
  static ScenePtr scene();
};
