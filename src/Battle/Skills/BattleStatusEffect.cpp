/*
 * Chains the targets through the effects' end callbacks: each callback starts the next target, and
 * running past the list finishes the action.
 */
#include "Battle/Skills/BattleStatusEffect.h"

#include "Battle/Objects/BattleCombatCardManager.h"
#include "Table/StatusEffectTypeTable.h"

void BattleStatusEffect::_TreatNextTarget() {
  if (next_target_ >= tick_.targets.size()) return Finish();
  // The index moves on before the effect starts, so the callback finds the next target.
  const BattleSkillTargetData& hit = tick_.targets[next_target_++];
  const auto* info = StatusEffectTypeTable::Get()->GetStatusEffectTypeInfo(tick_.status_type);
  BattleCombatObject* actor = FindCombatObject(tick_.actor_id);
  BattleCombatObject* target = FindCombatObject(hit.hero_id);
  // An unknown status, actor or target ends the whole tick, including the targets still to come.
  if (!info || !actor || !target) return Finish();

  players_.PlayFx(target->pivot(), actor->pivot(), info->run_fx, [this] { _TreatNextTarget(); });
  target->Damage(hit);
}
