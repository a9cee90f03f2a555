// How a replay tells the tutorial what stage it has reached.
// Outside a tutorial battle both of these do nothing.
#pragma once

#include "Common/Util/TriggerOBJId.h"

void RegisterBattleTrigger(TriggerOBJId::Enum id);
// Reports a click on `id` and lets the triggers answer at once, which may stop the battle.
void FireBattleTrigger(TriggerOBJId::Enum id);
