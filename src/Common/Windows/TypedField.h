// A field that opens the keyboard when it is tapped: its label follows the keys as they are typed,
// and shows the field's prompt again when the text is left empty.
#pragma once

#include <memory>
#include <string>

#include "Common/Widgets/StandardButtons.h"

class InputBoxWindow;
class SvLabelTTF;
namespace engine {
class Node;
}

class TypedField {
 public:
  TypedField();
  // The label shows the prompt already, and lasts as long as the field.
  TypedField(Button field, SvLabelTTF* label, std::string prompt, int max_length);
  TypedField(TypedField&&) noexcept;
  TypedField& operator=(TypedField&&) noexcept;
  ~TypedField();

  // While its owner is idle: whether the field was tapped, and the keyboard opened on `layer`.
  bool Opened(engine::Node* layer, int z);
  // While it is typed in: whether the typing ended on this frame. text() is then what was typed.
  bool PollTyping();
  const std::string& text() const { return text_; }

 private:
  Button field_;
  SvLabelTTF* label_ = nullptr;
  std::string prompt_;
  int max_length_ = 0;
  std::unique_ptr<InputBoxWindow> input_;
  std::string text_;
};
