// The picture of a hero's trait, with the turns left until it is used.
// It blinks when that is at hand.
#pragma once

#include <string_view>

#include "animation/Attached.h"
#include "engine/scene/Node.h"

class BattleSkillIcon : public engine::Node {
 public:
  explicit BattleSkillIcon(std::string_view picture);

  void SetTurnCount(int turns);

 private:
  Attached<engine::Node> number_;
  engine::Node* glow_ = nullptr;
};
