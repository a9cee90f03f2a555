// A window of one typed field and the button that sends what was typed: a coupon's number, a
// referrer's name, a hero's new nick. Each builds its page, sends and reads the answer.
#pragma once

#include <memory>
#include <string>

#include "Common/Windows/TypedField.h"
#include "Common/Windows/WindowView.h"

class BonusWindow;
class SelectWindow;

class SingleFieldWindow : public WindowView {
 public:
  ~SingleFieldWindow() override;

 protected:
  SingleFieldWindow();

  // Where the keyboard opens when the field is tapped.
  struct Keyboard {
    engine::Node* layer = nullptr;
    int z = 0;
  };
  // Once the page is built: the send button shows only while something has been typed.
  void _SetField(TypedField field, Button send, Keyboard keyboard);
  // The field's round: typing, and the answer's dialog. True on the frame the send button was
  // clicked, for the window to send `typed()`.
  bool _PollField();
  const std::string& typed() const { return field_.text(); }

  // After the answer's dialog: the field again, for another try, or the window closes.
  enum class AfterAnswer { TryAgain, Close };
  void _ShowAnswer(std::unique_ptr<SelectWindow> message, AfterAnswer after);
  void _ShowAnswer(std::unique_ptr<BonusWindow> bonus, AfterAnswer after);

 private:
  enum class State { Idle, Typing, ShowingAnswer };

  bool _PollIdle();
  void _PollTyping();
  void _PollAnswer();

  State state_ = State::Idle;
  TypedField field_;
  Button send_;
  Keyboard keyboard_;
  AfterAnswer after_answer_ = AfterAnswer::TryAgain;
  std::unique_ptr<SelectWindow> message_;
  std::unique_ptr<BonusWindow> bonus_;
};
