// The goblin peddler of a dungeon floor: trades, dismantling and supplies. Choosing a deal leaves
// it for the exploration of the goblin's spawn; its owner polls it and then asks whether one was.
#pragma once

#include <string>

namespace engine {
class Node;
}

class GoblinWindow {
 public:
  GoblinWindow(engine::Node* parent, std::string dungeon_id, int position, int z);

  int ProcLogic();
  bool deal_chosen() const { return deal_chosen_; }

 private:
  bool deal_chosen_ = false;
};
