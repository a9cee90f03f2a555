// The ids of the buttons and views that a tutorial can point at, such as TriggerOBJId::CITY_BTN.
// They convert to int because they double as the tags of their nodes.
#pragma once

namespace TriggerOBJId {

enum Enum : int {
  NONE = -1,

#define TRIGGER_OBJ(name, id) name = id,
#include "Common/Util/TriggerOBJIds.inc"
#undef TRIGGER_OBJ

  // Known to code only: no table can name these.
  BATTLE_WALL_EFFECT = 502,
  BATTLE_TURN = 503,
  QUEST_WIN_CLOSE_PROCESS = 25075,
};

}  // namespace TriggerOBJId
