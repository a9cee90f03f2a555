// The pulsing badges that draw the eye to a button: a count, a plain mark, "new" or "complete".
// Each is owned by its parent and returned for those who want to remove it again.
#pragma once

#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"

// Sets any sprite pulsing as these do, and returns it. Takes null.
engine::Sprite* PulseBadge(engine::Sprite* badge);

// At a button's top right. Counts stop at 99, and 0 gives the plain mark.
engine::Sprite* CreateAlert(engine::Node* parent, int count);

// `at` is measured from the parent's top-left corner, or from the origin of a frame sprite.
engine::Sprite* CreateAlertNew(engine::Node* parent, Point at, int z);
engine::Sprite* CreateAlertComplete(engine::Node* parent, Point at, int z);
// `at` is a point of the canvas.
engine::Sprite* CreateAlertNewLayer(engine::Node* layer, Point at, int z);
