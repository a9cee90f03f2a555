// Before a boss battle that may bring a hero or equipment: when the hero slots or the bag are full,
// offers to make room or to go on anyway. Its owner polls it, then asks whether to fight.
#pragma once

#include <memory>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"

class ExpandWindow;

class ExpandCheckWindow : public WindowView {
 public:
  // Which room the battle may need: the hero slots, the bag, or the hero slots and then the bag.
  enum class EXPAND_TYPE { Heroes = 0, Bag = 1, HeroesThenBag = 2 };

  // With nothing full it is never shown, and finishes on its first poll with the go-ahead.
  ExpandCheckWindow(engine::Node* parent, EXPAND_TYPE kind, int z);
  ~ExpandCheckWindow() override;

  int ProcLogic();
  bool go_ahead() const { return go_ahead_; }

  // Whether the room of that prompt is used up: as many heroes as slots, as much equipment as the
  // bag holds.
  static bool CheckExpand(bool heroes);

 private:
  enum class State { Input, Expanding, Switching, Closing, Finished };

  void CreateExpand(bool heroes);
  void CreateBtn();
  void Clear();
  void _PollInput();
  void _OnExpanded();
  void _SwitchTo(bool heroes);
  void _Finish(bool go_ahead);

  EXPAND_TYPE kind_;
  State state_ = State::Input;
  bool heroes_prompt_ = true;
  bool go_ahead_ = false;
  bool opened_ = false;
  Button expand_;
  Button ignore_;
  std::unique_ptr<ExpandWindow> expand_window_;
};
