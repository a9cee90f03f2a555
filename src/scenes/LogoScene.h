// The first scene: starts the account platform library,
// shows the studio's splash for a second and goes on to the title.
#pragma once

#include "scenes/GameScene.h"

class LogoScene : public GameScene {
 public:
  static ScenePtr scene();
};
