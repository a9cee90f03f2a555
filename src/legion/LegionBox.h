// The card that stands for a legion's member in every member list:
// the head hero's face, the level, the name and the medals.
#pragma once

#include <optional>

#include "messages/Fwd.h"

namespace engine {
class Node;
}

enum class LegionBoxKind { Plain = 0, Member = 1, Applicant = 2 };

struct LegionBoxOptions {
  LegionBoxKind kind = LegionBoxKind::Plain;
  std::optional<int> index{};  // In the list, from 0. Without one the card shows no number.
  int x = 0;                   // Shifts everything but that number.
  // A Member card that the player may manage leaves room for the button.
  bool member_is_leader = false;
  bool player_is_vice_leader = false;
};

void CreateLegionBox(const MsgLegionMember& member, engine::Node* card,
                     const LegionBoxOptions& options = {});
