// What the trait and status icons of a combat object share:
// their size, the area they are laid out in, and the count of turns in their corner.
#pragma once

#include "engine/scene/Node.h"

inline constexpr float kBattleIconScale = 0.7f;

// The size of the layer's parent, or that of a card while it has none.
engine::Size GetIconArea(const engine::Node& layer);
// Adds the number to an icon of 96 points that is centred on its position.
engine::Node* AddTurnCount(engine::Node& icon, int turns);
