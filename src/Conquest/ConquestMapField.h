// The conquest event's map: the forts of both legions, the phase and its countdown, and the ways
// to the parties and the rewards. The conquest scene polls it while the menu bar is free.
#pragma once

namespace engine {
class Node;
}

class ConquestMapField {
 public:
  // Asks the server where the event stands.
  ConquestMapField(engine::Node* parent, int z);

  // Non-zero once the map is done and its scene is to close.
  int ProcLogic();
  // Lets the map pan and zoom, or holds it while the menu bar has the input.
  void SetTouchEnabled(bool enabled);
};
