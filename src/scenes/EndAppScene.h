// Closes the account platform library, shows the closing picture for a second
// and ends the engine.
#pragma once

#include "scenes/GameScene.h"

class EndAppScene : public GameScene {
 public:
  static ScenePtr scene();

 private:
  int gameLogic(float dt) override;
  void _CreateBG();
  void OnFinishLogo() { _EndGame(); }
  static void _EndGame();

  bool closing_ = false;
};
