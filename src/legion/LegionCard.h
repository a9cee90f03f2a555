// The card of a whole legion: its emblem, name, rank, leader, members, might, joining and kind.
// The player's own legion's page and the list of legions to join both draw it.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}

enum class LegionCardKind { Own, Listed };

// Drawn onto `card`, its texts from `top` down.
void CreateLegionCard(engine::Node* card, const MsgLegion& legion, int top, LegionCardKind kind);
