// A pose of a combat object: where it stands, how large, how tilted and how deep.
// The rest pose also says in which order it is drawn.
#pragma once

#include "Fx/BattleCardActions.h"

struct InitData : CardPose {
  int z_order = 0;
};
