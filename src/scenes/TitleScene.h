// The title screen, where the player signs in:
// first to the account platform, then to a game server.
#pragma once

#include "scenes/GameScene.h"

class TitleScene : public GameScene {
 public:
  static ScenePtr scene();
};
