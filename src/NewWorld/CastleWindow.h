// The new world's central castle: the season's rankings, its legions and their policies.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}
class AniFileData;
class SvTileMap;

class CastleWindow {
 public:
  CastleWindow(engine::Node* parent, int page, AniFileData* battlefield_art, const SvTileMap& map,
               int z);

  // Non-zero once it has closed.
  int ProcLogic();
};
