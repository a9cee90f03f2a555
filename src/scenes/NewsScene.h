// Shows the server's notice pages after the login
// and goes on once the player has closed them all.
#pragma once

#include "Common/Windows/RequestLife.h"
#include "scenes/GameScene.h"

class NewsScene : public GameScene {
 public:
  static ScenePtr scene();
  // Whether any of the last login's notices is switched on.
  static bool HasNews();

 private:
  // While the report of the hidden pages is awaited, the scene is busy in its state.
  enum class State { Entered, Opening, Reading, Reporting, Leaving, Left };

  void Init() override;
  int gameLogic(float dt) override;

  static void _OpenPages();
  void _ReportHiddenPages();
  // Refused or not, the game goes on; a failure goes back to the title.
  void OnSuccess_Hidden(const messages::None& /*reply*/) { OnCompleteCloseNotiView(); }
  void OnCompleteCloseNotiView() { state_ = State::Leaving; }

  RequestLife life_;
  State state_ = State::Entered;
};

// Ends the start-up: changes to the city, or to an arena match that the login found under way.
void ChangeToFirstGameScene();
