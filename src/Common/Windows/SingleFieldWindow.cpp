/*
 * Runs the round of a text field: idle, typing, showing an answer, then idle again or closed. A
 * derived window calls _SetField when its page is built and polls _PollField; when that returns
 * true it sends typed() and passes the reply's dialog to _ShowAnswer.
 */
#include "Common/Windows/SingleFieldWindow.h"

#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SelectWindow.h"

SingleFieldWindow::SingleFieldWindow() = default;
SingleFieldWindow::~SingleFieldWindow() = default;

void SingleFieldWindow::_SetField(TypedField field, Button send, Keyboard keyboard) {
  field_ = std::move(field);
  send_ = std::move(send);
  send_->SetVisible(false);
  keyboard_ = keyboard;
}

bool SingleFieldWindow::_PollField() {
  switch (state_) {
    // Only the idle state can return true, so nothing is sent during typing or under an answer.
    case State::Idle: return _PollIdle();
    case State::Typing: _PollTyping(); break;
    case State::ShowingAnswer: _PollAnswer(); break;
  }
  return false;
}

bool SingleFieldWindow::_PollIdle() {
  // The exit comes first, so a tap on it neither opens the keyboard nor sends.
  if (TouchExit()) return false;
  if (field_.Opened(keyboard_.layer, keyboard_.z)) {
    state_ = State::Typing;
    return false;
  }
  return send_->Clicked();
}

void SingleFieldWindow::_PollTyping() {
  if (!field_.PollTyping()) return;
  // Nothing typed is nothing to send.
  send_->SetVisible(!field_.text().empty());
  state_ = State::Idle;
}

void SingleFieldWindow::_ShowAnswer(std::unique_ptr<SelectWindow> message, AfterAnswer after) {
  message_ = std::move(message);
  after_answer_ = after;
  state_ = State::ShowingAnswer;
}

void SingleFieldWindow::_ShowAnswer(std::unique_ptr<BonusWindow> bonus, AfterAnswer after) {
  bonus_ = std::move(bonus);
  after_answer_ = after;
  state_ = State::ShowingAnswer;
}

void SingleFieldWindow::_PollAnswer() {
  if (message_ && !PollDialog(message_)) return;
  if (bonus_ && !PollDialog(bonus_)) return;
  state_ = State::Idle;
  if (after_answer_ == AfterAnswer::Close) CloseWindow();
}
