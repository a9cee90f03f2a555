// The upper panel of the skill window:
// the hero's picture, level, names and other traits.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class BattleCombatSkillDescWindow : public engine::Node {
 public:
  explicit BattleCombatSkillDescWindow(std::string_view hero_id);
};
