// What the menu asks of the tutorial, which may not be running at all:
// where its icons end, and whether it has the player's attention.
#pragma once

#include "animation/DesignSpace.h"

// Where the next mission icon of the left column would stand.
Point NextTutorialIconPoint();

// Someone is talking, or a trigger has not ended.
bool IsTutorialPlaying();
