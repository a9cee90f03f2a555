// Where on the world map a battle is fought:
// a round of a field, or a floor of a dungeon.
#pragma once

#include <string>

struct PlaceData {
  std::string id;
  std::string name;
  bool is_dungeon = false;
  int round = 0;  // The floor, in a dungeon.
};
