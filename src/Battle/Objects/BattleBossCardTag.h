// The name plate of a commander in the duel:
// level, nick and name in one centred row.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class BattleBossCardTag : public engine::Node {
 public:
  BattleBossCardTag(int level, std::string_view nick, std::string_view name);
};
