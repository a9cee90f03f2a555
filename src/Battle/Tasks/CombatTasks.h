// The tasks of a combat object: the four steps of its turn, a hit, its fall, and a move.
// A task whose object is missing completes without effect, so that no queue is ever blocked.
#pragma once

#include <string_view>

#include "Battle/Objects/InitData.h"
#include "Battle/Tasks/TaskManager.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/SvActionManager.h"

class BattleCombatObject;

// A task of one object, which ends with its script of timed actions.
class ObjectTask : public ITask {
 public:
  explicit ObjectTask(std::string_view id);
  void Update(float dt) override;

 protected:
  // Sends a fallen object back to its place, without its icons.
  void _Retire();

  engine::WeakPtr<BattleCombatObject> object_;
  SvActionManager actions_;
};

class Task_ReadyForAttack : public ObjectTask {
 public:
  using ObjectTask::ObjectTask;
  void Enter() override;
};

class Task_StatusEffect : public ITask {
 public:
  explicit Task_StatusEffect(BattleEffectTurnData tick) : tick_(std::move(tick)) {}
  void Enter() override;
  void Update(float dt) override;

 private:
  BattleEffectTurnData tick_;
};

// Ends when the actor may return, while the last hits may still be playing.
class Task_Use_Active_Skill : public ITask {
 public:
  explicit Task_Use_Active_Skill(BattleSkillTurnData skill) : skill_(std::move(skill)) {}
  void Enter() override;
  void Update(float dt) override;

 private:
  BattleSkillTurnData skill_;
};

class Task_ComeBack : public ObjectTask {
 public:
  using ObjectTask::ObjectTask;
  void Enter() override;
  void Leave() override;
};

// A hit, or a heal. One that leaves no hit points queues the death.
class Task_Damage : public ObjectTask {
 public:
  explicit Task_Damage(BattleSkillTargetData hit) : ObjectTask(hit.hero_id), hit_(std::move(hit)) {}
  void Enter() override;
  void Leave() override;

 private:
  BattleSkillTargetData hit_;
};

class Task_Die : public ObjectTask {
 public:
  using ObjectTask::ObjectTask;
  void Enter() override;
};

// Holds the queue for as long as the object is in agony. The move after the duel replaces it.
class Task_Agony : public ObjectTask {
 public:
  using ObjectTask::ObjectTask;
  void Enter() override;
  void Update(float dt) override;
};

class Task_Move : public ObjectTask {
 public:
  Task_Move(std::string_view id, const InitData& target, const InitData& start, float duration,
            float delay)
      : ObjectTask(id), target_(target), start_(start), duration_(duration), delay_(delay) {}
  void Update(float dt) override;

 private:
  InitData target_;
  InitData start_;
  float duration_;
  float delay_;
  float elapsed_ = 0;
};
