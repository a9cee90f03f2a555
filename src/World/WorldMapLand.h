// The top level of the world map: the lands, which lead to their areas and fields.
// The world map scene polls it while the menu bar is free.
#pragma once

#include "Common/Sound/SoundTypes.h"

namespace engine {
class Node;
}

class WorldMapLand {
 public:
  WorldMapLand(engine::Node* parent, int z, EFFECT_SOUND_TYPE click_sound);

  // Builds the lands from the controller's world model.
  void InitView();
  // Non-zero once it has started the change to another scene.
  int ProcLogic();
  // False when no area is open to take the word.
  bool SetScrollEnabled(bool enabled);
};
