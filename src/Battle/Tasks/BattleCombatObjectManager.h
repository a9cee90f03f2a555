// The task queues of the combat objects, which turn what happens to an object into tasks.
// Each kind does what the one before it does, and more.
#pragma once

#include <string>

#include "Battle/Tasks/TaskManager.h"

struct BattleEffectTurnData;
struct BattleSkillTargetData;
struct BattleSkillTurnData;
struct InitData;

// Queues nothing.
class BattleCombatObjectManager : public TaskManager {
 public:
  virtual void AddDamage(const BattleSkillTargetData& /*hit*/) {}
  virtual void ForceMove(const std::string& /*id*/, const InitData& /*target*/,
                         const InitData& /*start*/, float /*duration*/, float /*delay*/) {}
  virtual void BeginAttack(const std::string& /*id*/) {}
  virtual void ProcessStatusEffect(const BattleEffectTurnData& /*tick*/) {}
  virtual void Attack(const BattleSkillTurnData& /*skill*/) {}
  virtual void EndAttack(const std::string& /*id*/) {}
  virtual void ChangeToPrisoner(const std::string& /*id*/) {}
};

// Moves, and takes hits.
class BattleWallTaskManager : public BattleCombatObjectManager {
 public:
  void AddDamage(const BattleSkillTargetData& hit) override;
  void ForceMove(const std::string& id, const InitData& target, const InitData& start,
                 float duration, float delay) override;
};

// Also acts, where it stands.
class BattleWorldBossTaskManager : public BattleWallTaskManager {
 public:
  void ProcessStatusEffect(const BattleEffectTurnData& tick) override;
  void Attack(const BattleSkillTurnData& skill) override;
  void ChangeToPrisoner(const std::string& id) override;
};

// Also steps forward for its turn, and back.
class BattleCardTaskManager : public BattleWorldBossTaskManager {
 public:
  void BeginAttack(const std::string& id) override;
  void EndAttack(const std::string& id) override;
};
