/*
 * Starts an effect and applies the damage for each target that can be found, skips the others, and
 * finishes within the same call.
 */
#include "Battle/Skills/BattleTrapSkill.h"

#include "Battle/Objects/BattleCombatCardManager.h"

void BattleTrapSkill::Enter() {
  for (const BattleSkillTargetData& target : trap_.targets) {
    BattleCombatObject* card = FindCombatObject(target.hero_id);
    if (!card) continue;
    players_.PlayFx(card->pivot(), card->pivot(), "TrapDamageFx");
    card->Damage(target);
  }
  Finish();
}
