// The stage of the prologue. For each event it plays a sequence of a full-screen picture, shows the
// text, and then offers a button. Black fades cover a change of picture.
#pragma once

#include <functional>
#include <string>

#include "Common/Util/SvTimer.h"
#include "Fx/SvFxBase.h"
#include "Prologue/SvFxBtn.h"
#include "Table/PrologueTable.h"
#include "animation/Attached.h"

class SvPrologueTextBox;

class SvPrologueScene : public engine::Node {
 public:
  void NextPologueEvent(PrologueInfo row);
  void Update(float dt);
  // Fades to black and then calls back. From now on the event is neither ready nor at its end.
  void Close(std::function<void()> on_closed);

  bool IsReady() const { return state_ == State::Ready; }  // The button is shown.
  bool IsEnd() const { return state_ == State::Ended; }    // The button was used.

 private:
  enum class State { Starting, Playing, Ready, Ended, Closing };

  void _UpdateTimeline();
  void ResetScene();
  void _CreateTimeline();
  float _PlaySequence();
  void _CreateTextBox();
  void _UpdateTextTimer();
  void _CheckCreateBtn();
  void OnClickBtn();

  void _FadeInScene();
  void _FadeOutScene(std::function<void()> when_black);

  PrologueInfo row_;
  State state_ = State::Playing;
  Attached<SvFxBase> picture_;
  std::string picture_file_;
  SvPrologueTextBox* text_box_ = nullptr;  // Null for a row without text.
  Attached<SvFxBtn> button_;
  SvTimer text_timer_;
  SvTimer button_timer_;
};
