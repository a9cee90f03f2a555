// The prompt for when there is no room left for heroes or for equipment.
// It offers to buy more, and in two of its kinds to go on without.
#pragma once

namespace engine {
class Node;
}

class ExpandSelWindow {
 public:
  enum class Kind { Heroes = 0, HeroesOrGoOn = 1, Bag = 2, BagOrGoOn = 3 };

  ExpandSelWindow(engine::Node* parent, Kind kind, int z);

  int ProcLogic();
  bool goes_on() const { return goes_on_; }

 private:
  bool goes_on_ = false;
};
