// The dungeons on their two tabs, their entries, invaders and chests, and the floor that a party
// is on. The dungeon scene polls it while the menu bar is free.
#pragma once

#include "Common/Sound/SoundTypes.h"

class AniFileData;

namespace engine {
class Node;
}

class DungeonArea {
 public:
  // `world_file` is the scene's, and outlives the area.
  DungeonArea(int first_tab, AniFileData* world_file, engine::Node* parent,
              EFFECT_SOUND_TYPE click_sound);

  // Non-zero once the player has left the dungeons.
  int ProcLogic();
  // False, and nothing changes, when no list or floor is open to take the word.
  bool SetScrollEnabled(bool enabled);
};
