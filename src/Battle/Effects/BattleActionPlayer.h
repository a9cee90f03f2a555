// Plays a row of the battle action table on an actor: its lunges and flinches.
// The steps of a row follow one another.
#pragma once

#include "Battle/Effects/BattlePlayerBase.h"

class BattleActionPlayer : public BattlePlayerBase {
 public:
  BattleActionPlayer(engine::Node* actor, engine::Node* target, std::string key)
      : BattlePlayerBase(actor, target, std::move(key)) {}

  // Starts a delay at once, and the row when that has passed.
  void PlayImmediately(float delay);

 private:
  void _AddActions() override;
};
