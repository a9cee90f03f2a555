// The defender's trap, which springs on all its targets at once.
// It is over as soon as it starts; its effects play out by themselves.
#pragma once

#include "Battle/Effects/UpdateStep.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/IAction.h"

class BattleTrapSkill : public IAction {
 public:
  explicit BattleTrapSkill(BattleTrapInfo trap) : trap_(std::move(trap)) {}

  void Enter() override;
  void Update(float dt) override { players_.Update(dt); }
  void Leave() override {}

 private:
  BattleTrapInfo trap_;
  UpdateStep players_;
};
