// Shows the server's notice pages after the login
// and goes on once the player has closed them all.
#pragma once

#include "scenes/GameScene.h"

class NewsScene : public GameScene {
 public:
  static ScenePtr scene();
};
