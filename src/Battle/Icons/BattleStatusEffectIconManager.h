// The statuses of a combat object, in columns of three from its upper left corner.
// Every report of them replaces all the icons.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

struct BattleStatusEffectInfo;

class BattleStatusEffectIconManager : public engine::Node {
 public:
  // Statuses that have ended get no icon.
  void ReCreateStatusEffect(const std::vector<BattleStatusEffectInfo>& statuses);
  void SetRowsUpward(bool upward) { upward_ = upward; }

 private:
  engine::Vec2 _PlaceOf(int index) const;

  bool upward_ = false;
};
