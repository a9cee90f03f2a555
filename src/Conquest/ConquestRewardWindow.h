// The end of a battle for a fort: both legions' medallists and what the winners earned.
// Its owner polls it and drops it.
#pragma once

#include "messages/Records.h"

namespace engine {
class Node;
}

class ConquestRewardWindow {
 public:
  // `from_battle` is for the window that the battlefield opens itself.
  ConquestRewardWindow(const MsgCtf& ctf, engine::Node* parent, bool from_battle, int z);

  int ProcLogic();
};
