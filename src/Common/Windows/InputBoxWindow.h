// Text entry: opens the keyboard at once, and tells its owner when the typing is over.
// The owner polls it, reads text() and drops it.
#pragma once

#include <string>
#include <string_view>

#include "animation/Attached.h"
#include "engine/ui/EditBox.h"

struct InputOptions {
  int max_length = 0;  // In characters.
  int z = 0;
  std::string_view text{};  // To start from, cut to max_length.
  bool numeric = false;
  // The owner shows what is typed, and where, itself: the box takes the keys and draws nothing.
  bool hidden = false;
};

class InputBoxWindow : private engine::EditBoxDelegate {
 public:
  InputBoxWindow(engine::Node* layer, const InputOptions& options);
  ~InputBoxWindow() override;

  // Non-zero once editing has ended, or while the back key is pending.
  int ProcLogic();
  const std::string& text() const { return box_->GetText(); }

 private:
  void OnEditingEnded(engine::EditBox&) override { done_ = true; }
  void OnReturn(engine::EditBox&) override { done_ = true; }

  bool done_ = false;
  Attached<engine::EditBox> box_;
};
