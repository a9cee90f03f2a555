/*
 * Puts what happens to a combat object at the end of its own queue, one task for each call, so
 * hits and turn steps play one after another in the order they came. Only a forced move replaces
 * the queue.
 */
#include "Battle/Tasks/BattleCombatObjectManager.h"

#include "Battle/Tasks/CombatTasks.h"

using std::make_unique;

void BattleWallTaskManager::AddDamage(const BattleSkillTargetData& hit) {
  AddTask(make_unique<Task_Damage>(hit));
}

void BattleWallTaskManager::ForceMove(const std::string& id, const InitData& target,
                                      const InitData& start, float duration, float delay) {
  // SetTask rather than AddTask, so the move starts even when Task_Agony is holding the queue.
  SetTask(make_unique<Task_Move>(id, target, start, duration, delay));
}

void BattleWorldBossTaskManager::ProcessStatusEffect(const BattleEffectTurnData& tick) {
  AddTask(make_unique<Task_StatusEffect>(tick));
}

void BattleWorldBossTaskManager::Attack(const BattleSkillTurnData& skill) {
  AddTask(make_unique<Task_Use_Active_Skill>(skill));
}

void BattleWorldBossTaskManager::ChangeToPrisoner(const std::string& id) {
  AddTask(make_unique<Task_Agony>(id));
}

void BattleCardTaskManager::BeginAttack(const std::string& id) {
  AddTask(make_unique<Task_ReadyForAttack>(id));
}

void BattleCardTaskManager::EndAttack(const std::string& id) {
  AddTask(make_unique<Task_ComeBack>(id));
}
