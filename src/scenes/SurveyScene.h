// The survey that may be put to the player
// between the login and the game.
#pragma once

#include <optional>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "scenes/GameScene.h"

class SurveyScene : public GameScene {
 public:
  static ScenePtr scene();

 private:
  // While the answers are sent, the scene is busy in its state.
  enum class State {
    Idle,
    Warned,    // Until the warning about an unanswered question is closed.
    Answered,  // The city comes next.
  };

  // A column of check boxes, of which one can be ticked.
  struct Question {
    CommonBtnArr boxes;
    engine::Sprite* marker = nullptr;
    std::optional<int> choice;

    bool Poll();
  };
  struct QuestionLayout;

  void Init() override { CreateBg(); }
  int gameLogic(float dt) override;

  void CreateBg();
  void _CreateQuestion(Question& question, const QuestionLayout& layout);
  void ProcBtn();
  void SendNet();
  void OnSuccess_Send(const messages::None& reply);

  RequestLife life_;
  State state_ = State::Idle;
  Rect frame_;
  engine::Sprite* panel_ = nullptr;
  Question sex_;
  Question age_;
  Button ok_;
};
