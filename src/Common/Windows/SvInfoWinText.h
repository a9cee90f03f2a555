// A band of text across the running scene,
// which goes away at the first touch or after four seconds.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Layer.h"

class SvInfoWinText : public engine::Layer {
 public:
  static constexpr int kDefaultFontSize = 48;

  // The window adds itself to `parent`, or to the running scene.
  static SvInfoWinText* Create(std::string text, int font_size = kDefaultFontSize,
                               engine::Node* parent = nullptr);

  // Runs once, when the window goes.
  void SetExitFunction(std::function<void()> function) { exit_function_ = std::move(function); }

 private:
  std::function<void()> exit_function_;
};
