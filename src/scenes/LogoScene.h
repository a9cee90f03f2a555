// The first scene: starts the account platform library,
// shows the studio's splash for a second and goes on to the title.
#pragma once

#include "scenes/GameScene.h"

class LogoScene : public GameScene {
 public:
  static ScenePtr scene();

 private:
  enum class State { Starting, Showing, Leaving, Left };

  void Init() override;
  int gameLogic(float dt) override;
  void CreateFennoBramlyLogo();

  State state_ = State::Starting;
  float seconds_shown_ = 0;
};
