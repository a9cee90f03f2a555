// A few lines of the prologue on a band across the screen, which fade in and out.
// Its position is an offset from the middle of the screen.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

class SvPrologueTextBox : public engine::Node {
 public:
  static engine::RefPtr<SvPrologueTextBox> Create(std::string_view text, bool large);

  SvPrologueTextBox(std::string_view text, bool large);

  void ShowText();
  // Whether it has faded in fully.
  bool IsShown() const { return shown_; }
  // Fades out and leaves its parent.
  void EraseMe();

 private:
  engine::Node* band_;
  engine::Label* label_;
  bool shown_ = false;
};
