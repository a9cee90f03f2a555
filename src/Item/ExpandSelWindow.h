// The prompt for when there is no room left for heroes or for equipment.
// It offers to buy more, and in two of its kinds to go on without.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"

class ExpandWindow;

class ExpandSelWindow : public WindowView {
 public:
  enum class Kind { Heroes = 0, HeroesOrGoOn = 1, Bag = 2, BagOrGoOn = 3 };

  // Where the buttons stand, by whether more can still be bought; 0 for one that is not shown.
  struct Layout {
    int go_on = 0;
    int expand = 0;
  };
  static Layout ButtonLayout(Kind kind, bool at_max);

  ExpandSelWindow(engine::Node* parent, Kind kind, int z);
  ~ExpandSelWindow() override;

  int ProcLogic();
  bool goes_on() const { return goes_on_; }

 private:
  enum class State { Idle, Expanding };

  static bool ForHeroes(Kind kind) { return kind == Kind::Heroes || kind == Kind::HeroesOrGoOn; }

  void _PollButtons();

  State state_ = State::Idle;
  Kind kind_;
  bool goes_on_ = false;

  Button go_on_;
  Button expand_;
  std::unique_ptr<ExpandWindow> expand_window_;
};
