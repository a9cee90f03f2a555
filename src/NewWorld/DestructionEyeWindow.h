// The wonders' state during the event, from which the player may go to one of them.
// Its owner reads the chosen tile once it has closed.
#pragma once

#include "engine/core/Geometry.h"
#include "messages/Fwd.h"

namespace engine {
class Node;
}
class AniFileData;
class SvTileMap;
class WonderEventModel;

class DestructionEyeWindow {
 public:
  DestructionEyeWindow(engine::Node* parent, const WonderEventModel& event, const SvTileMap& map,
                       AniFileData* battlefield_art, int z);

  // Non-zero once it has closed.
  int ProcLogic();
  bool jump_chosen() const { return jump_chosen_; }
  engine::Vec2 chosen_tile() const { return chosen_tile_; }

 private:
  bool jump_chosen_ = false;
  engine::Vec2 chosen_tile_{-1, -1};
};
