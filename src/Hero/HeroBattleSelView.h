// The window in which the player lines up a party against an enemy.
// Its owner polls it, asks TouchedSelBtn, and drops it.
#pragma once

#include "Common/Navigation/SceneData.h"

namespace engine {
class Node;
}
struct TargetApi;

enum class HERO_BATTLE_VIEW_TYPE {
  HERO_BATTLE_VIEW_ALL,
  HERO_BATTLE_VIEW_PARTY,
  HERO_BATTLE_VIEW_WITH_SUPPORTER,
};

class HeroBattleSelView {
 public:
  HeroBattleSelView(engine::Node* parent, HERO_BATTLE_VIEW_TYPE candidates, bool show_enemy_values,
                    const TargetApi& enemy, E_BATTLE_VIEW kind, int z);

  int ProcLogic();
  bool TouchedSelBtn() const;
};
