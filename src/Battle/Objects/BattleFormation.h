// Where the two parties stand: the attackers in two curved rows that lean away from the viewer,
// the defenders in one row of small cards.
#pragma once

#include "Battle/Objects/InitData.h"

InitData GetFriendlyPose(int slot, float card_width, engine::Size window);
InitData GetEnemyPose(int slot, bool world_boss, float card_width, engine::Size window);
