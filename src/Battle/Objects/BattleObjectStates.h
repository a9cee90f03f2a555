// The states of the three kinds of combat object.
// They differ in whether the object bobs, and in which marks it shows.
#pragma once

#include "Battle/BattleTypes.h"
#include "Battle/Objects/StateManager.h"

class BattleCombatObject;

class BattleObjectState : public IState<BATTLE_OBJECT_STATE::Enum> {
 public:
  BattleObjectState(BattleCombatObject& owner, BATTLE_OBJECT_STATE::Enum value,
                    std::vector<BATTLE_OBJECT_STATE::Enum> next)
      : IState(value, std::move(next)), owner_(owner) {}

 protected:
  BattleCombatObject& owner_;
};

class BattleCardState : public BattleObjectState {
 public:
  using BattleObjectState::BattleObjectState;
  void Enter() override;
  void Leave() override;
};

class BattleWorldBossState : public BattleObjectState {
 public:
  using BattleObjectState::BattleObjectState;
  void Enter() override;
  void Leave() override;
};

class BattleWallState : public BattleObjectState {
 public:
  using BattleObjectState::BattleObjectState;
  void Enter() override;
  void Leave() override {}
};
