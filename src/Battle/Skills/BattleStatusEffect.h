// One tick of a status, such as poison.
// Its targets are treated one after another, each for as long as the tick's effect lasts.
#pragma once

#include <cstddef>

#include "Battle/Effects/UpdateStep.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/IAction.h"

class BattleStatusEffect : public IAction {
 public:
  explicit BattleStatusEffect(BattleEffectTurnData tick) : tick_(std::move(tick)) {}

  void Enter() override { _TreatNextTarget(); }
  void Update(float dt) override { players_.Update(dt); }
  void Leave() override {}

 private:
  void _TreatNextTarget();

  BattleEffectTurnData tick_;
  std::size_t next_target_ = 0;
  UpdateStep players_;
};
