// Before a boss battle: offers more hero slots or a larger bag when either is full, and tells its
// owner whether to go on.
#pragma once

namespace engine {
class Node;
}

class ExpandCheckWindow {
 public:
  enum class EXPAND_TYPE { Heroes = 0, Bag = 1, HeroesThenBag = 2 };

  ExpandCheckWindow(engine::Node* parent, EXPAND_TYPE kind, int z);

  int ProcLogic();
  bool go_ahead() const { return go_ahead_; }

 private:
  bool go_ahead_ = false;
};
