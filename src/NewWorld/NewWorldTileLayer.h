// The new world's season map of tiles, with the castles, wonders, statues and marches on it.
// The new world scene polls it while the menu bar is free, and it leaves for the city itself.
#pragma once

#include <string>

namespace engine {
class Node;
}

class NewWorldTileLayer {
 public:
  // With a lord's id, asks the server where that lord is and goes there; an empty id asks nothing.
  NewWorldTileLayer(engine::Node* parent, const std::string& target_lord_id, int z);

  void ProcLogic();
  // Stops panning and zooming while held, and lets them go on when released.
  void SetHold(bool held);

 private:
  bool leaving_ = false;
};
