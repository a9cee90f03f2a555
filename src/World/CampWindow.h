// The camp of a party on a field or in a dungeon: its heroes, their rest and their escape.
// Its owner polls it, asks whether the party escaped, and drops it.
#pragma once

#include <string>

#include "messages/Fwd.h"

namespace engine {
class Node;
}

class CampWindow {
 public:
  CampWindow(std::string place_id, const MsgDungeon* dungeon, engine::Node* parent, int z);

  int ProcLogic();
  bool escaped() const { return escaped_; }

 private:
  bool escaped_ = false;
};
