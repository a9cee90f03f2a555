// Base of the popups that take every touch through the engine instead of being polled.
// A popup removes itself from its parent once it has closed.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Layer.h"

class PopupWindow : public engine::Layer {
 public:
  void AddExitBtn();
  // Runs when the exit button or the back key dismisses the popup.
  void SetExitFunction(std::function<void()> function) { exit_function_ = std::move(function); }

 protected:
  std::function<void()> exit_function_;
};
