// A volley of stones on its targets, in random order.
// It lasts two seconds whatever their number: what has not landed by then is dropped.
#pragma once

#include <cstddef>
#include <vector>

#include "Battle/Effects/UpdateStep.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/IAction.h"

class BattleCatapultSkill : public IAction {
 public:
  explicit BattleCatapultSkill(BattleCatapultInfo catapult);

  void Enter() override;
  void Update(float dt) override;
  void Leave() override {}

 private:
  // A stone on its way.
  struct CatapultDamageTimer {
    BattleSkillTargetData target;
    float elapsed = 0;
  };

  void _Launch();
  void _LandStones(float dt);

  std::vector<BattleSkillTargetData> targets_;
  std::size_t next_target_ = 0;
  float elapsed_ = 0;
  float until_launch_ = 0;
  std::vector<CatapultDamageTimer> stones_;
  UpdateStep players_;
};
