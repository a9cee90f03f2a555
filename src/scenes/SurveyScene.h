// The survey that may be put to the player
// between the login and the game.
#pragma once

#include "scenes/GameScene.h"

class SurveyScene : public GameScene {
 public:
  static ScenePtr scene();
};
