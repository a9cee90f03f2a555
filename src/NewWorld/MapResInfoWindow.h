// A gold or food pot of the new world: who holds it, what it yields, and the attack or the
// retreat. Its owner reads what was chosen once it has closed.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}
class AniFileData;
class SvTileMap;

class MapResInfoWindow {
 public:
  MapResInfoWindow(engine::Node* parent, AniFileData* battlefield_art, AniFileData* button_art,
                   const MsgWorldMapObject& target, const MsgWorldMapResourcePotInfo& pot,
                   const SvTileMap& map, int z);

  // Non-zero once it has closed.
  int ProcLogic();
  bool attack_chosen() const { return attack_chosen_; }
  bool escape_chosen() const { return escape_chosen_; }

 private:
  bool attack_chosen_ = false;
  bool escape_chosen_ = false;
};
