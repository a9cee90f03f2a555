// The picture of one status, with the turns for which it lasts.
// A new status drops onto its card from high above.
#pragma once

#include <string_view>

#include "animation/Attached.h"
#include "engine/scene/Node.h"

class BattleStatusEffectIcon : public engine::Node {
 public:
  explicit BattleStatusEffectIcon(std::string_view picture);

  // Shows no number for 0 or less.
  void SetTurnCount(int turns);
  void Appear();

 private:
  Attached<engine::Node> number_;
};
