// The lower panel of the skill window:
// the skill's picture, name, level and description.
#pragma once

#include "engine/scene/Node.h"

struct SkillData;

class BattleCombatSkillTextWindow : public engine::Node {
 public:
  explicit BattleCombatSkillTextWindow(const SkillData& skill);
};
