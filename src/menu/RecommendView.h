// The entry of the lord who recommended the game to the player.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/TypedField.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class SelectWindow;

class RecommendView : public WindowView {
 public:
  RecommendView(engine::Node* parent, int z);
  ~RecommendView() override;

  int ProcLogic();

 private:
  enum class State { Idle, Typing, ShowingResult };

  void _PollIdle();
  void _PollTyping();
  void SendNet_Recommend();
  void OnSuccess_Recommend(const MsgAuthRecommenderResponse& reply);

  State state_ = State::Idle;
  Button ok_;
  TypedField field_;
  std::unique_ptr<SelectWindow> result_;
};
