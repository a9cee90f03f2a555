// Asks a new player to accept the terms of service and, separately, push notifications.
// Only agreeing closes it, and that takes the terms to be ticked.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Windows/WindowView.h"

class FZAgreementWindow : public WindowView {
 public:
  FZAgreementWindow(engine::Node* parent, int z);

  int ProcLogic();
  bool terms_accepted() const { return terms_.ticked; }
  bool push_accepted() const { return push_.ticked; }

 private:
  struct CheckBox {
    Button button;
    std::unique_ptr<AniSprite> mark;
    bool ticked = true;

    // Polls the box; true when it has changed.
    bool Toggled();
  };

  CheckBox _CreateCheckBox(int y, std::string_view text_key);

  CheckBox terms_;
  CheckBox push_;
  Button detail_;
  Button agree_;
};
