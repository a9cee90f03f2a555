// The first scene: starts the account platform library,
// shows the studio's splash for a second and goes on to the title.
#pragma once

#include <optional>

#include "scenes/GameScene.h"

class LogoScene : public GameScene {
 public:
  static ScenePtr scene();

 private:
  enum class State { Starting, Showing, Leaving, Left };

  void Init() override;
  int gameLogic(float dt) override;
  void CreateFennoBramlyLogo();
  static void AfterTheSplashIsDrawn();

  State state_ = State::Starting;
  float seconds_shown_ = 0;
  std::optional<unsigned long>
      splash_frame_;  // The step that put the splash up, until it is drawn.
};
