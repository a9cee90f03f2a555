// Shows the server's notice pages after the login
// and goes on once the player has closed them all.
#pragma once

#include "scenes/GameScene.h"

class NewsScene : public GameScene {
 public:
  static ScenePtr scene();
  // Whether any of the last login's notices is switched on.
  static bool HasNews();

 private:
  enum class State { Entered, Opening, Reading, Reporting, Waiting, Leaving, Left };

  void Init() override;
  int gameLogic(float dt) override;

  static void _OpenPages();
  void _ReportHiddenPages();
  void OnCompleteCloseNotiView() { state_ = State::Leaving; }

  State state_ = State::Entered;
};

// Ends the start-up: changes to the city, or to an arena match that the login found under way.
void ChangeToFirstGameScene();
