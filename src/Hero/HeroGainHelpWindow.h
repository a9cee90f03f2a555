// How one way of gaining heroes works, with the answer that leads there. The owner polls it and
// reads the answer: 0 closed, 1 the first (or only) answer, 2 the second.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroRatingRules.h"

class ScrollViewEx;

class HeroGainHelpWindow : public WindowView {
 public:
  HeroGainHelpWindow(engine::Node* parent, HeroGain gain, std::string key, int z);
  ~HeroGainHelpWindow() override;

  int ProcLogic();
  int answer() const { return answer_; }

 private:
  void _CreateBody(std::string_view text);

  int answer_ = -1;
  std::unique_ptr<ScrollViewEx> body_;
  Button first_;
  Button second_;
};
