// What a scene does with a back press that no window took:
// run the handler that was left for it, or else ask whether to leave the game.
#pragma once

#include <functional>

#include "engine/core/Ref.h"

class CustomPopupWin;

class BackKeyCtrl : public engine::Ref {
 public:
  void BackKeyTouched(int argument = 0);
  // 0 while the confirmation is open, then 1, having closed the application if that was the answer.
  int Proc();

  // Takes the place of the confirmation for one press.
  std::function<void(int)> one_shot_handler;

 private:
  enum class State { Idle, Confirming, ExitChosen };

  bool _IsConfirming() const;
  void OnPushExitBtn() { state_ = State::ExitChosen; }
  void OnPushCloseBtn() { state_ = State::Idle; }

  State state_ = State::Idle;
  engine::WeakPtr<CustomPopupWin> confirmation_;
};
