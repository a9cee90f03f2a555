// Where on the world map a battle is fought:
// a round of a field, or a floor of a dungeon.
#pragma once

#include <string>

#include "messages/Fwd.h"

struct PlaceData {
  std::string id;  // Of the field, or of the dungeon, which also names its saved party.
  std::string name;
  bool is_dungeon = false;
  int round = 0;                        // The floor, in a dungeon.
  const MsgDungeon* dungeon = nullptr;  // The caller's, for a dungeon.
};
