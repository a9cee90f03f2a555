// The overview of the lands that the world map and the dungeons show.
// Every "land.index" reply replaces it, so views look it up in the controller each time.
#pragma once

#include <vector>

#include "messages/Records.h"

struct WorldModel {
  std::vector<MsgAreaSimple> areas;
  bool is_dungeon_locked = false;
};
