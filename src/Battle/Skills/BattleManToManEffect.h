// The reward of the duel:
// an attack-up flash on every hero of the winner's side.
#pragma once

#include "Battle/BattleTypes.h"
#include "Battle/Effects/UpdateStep.h"
#include "Fx/IAction.h"

class BattleManToManEffect : public IAction {
 public:
  explicit BattleManToManEffect(CARD_TEAM::Enum team) : team_(team) {}

  void Enter() override;
  void Update(float dt) override;
  void Leave() override {}

 private:
  CARD_TEAM::Enum team_;
  int playing_ = 0;
  UpdateStep players_;
};
