/*
 * Turns battle events into actions and hands them to a single action manager, which plays them.
 * The skill requests, whatever their form, are first brought into one turn record and meet in
 * _QueueSkill, which replaces a normal attack by the unit's own skill and decides whether the
 * skill window is shown. The other events are queued directly, behind what already waits.
 */
#include "Battle/Skills/BattleSkillManager.h"

#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Skills/BattleCatapultSkill.h"
#include "Battle/Skills/BattleCombatSkill.h"
#include "Battle/Skills/BattleManToManEffect.h"
#include "Battle/Skills/BattleStatusEffect.h"
#include "Battle/Skills/BattleTrapSkill.h"
#include "Table/UnitTable.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

// Goes from hero to card to unit row. If either link is missing, it logs a warning and gives the
// default skill, so the attack still has an id to play.
std::string GetUnitAttackSkill(std::string_view hero_id) {
  const BattleCombatCard* card = FindHeroCard(hero_id);
  const UnitInfo* unit = card ? UnitTable::Get()->GetUnitInfo(card->data().unit_id) : nullptr;
  if (unit) return unit->attack_skill;
  engine::Log::Warning("기본 공격을 할 Actor가 없습니다.");
  return std::string(SkillEffectTable::kDefaultSkill);
}

}  // namespace

void BattleSkillManager::CreateSkill(BattleSkillTurnData use) {
  _QueueSkill(std::move(use), false);
}

// Only the actor's two ids and the targets are filled in; the rest of the record keeps its
// defaults.
void BattleSkillManager::CreateSkill(std::string skill_id, std::string actor_id,
                                     std::vector<BattleSkillTargetData> targets, bool parallel) {
  BattleSkillTurnData use;
  use.actor.hero_id = std::move(actor_id);
  use.actor.skill_id = std::move(skill_id);
  use.targets = std::move(targets);
  _QueueSkill(std::move(use), parallel);
}

// Builds one target entry for each object id of the team, all with the same numbers: hp_left and
// shield_left are copied as they are, not worked out from the damage.
void BattleSkillManager::CreateSkill(std::string skill_id, std::string actor_id,
                                     CARD_TEAM::Enum team, const SkillDamageInfo& damage,
                                     bool parallel) {
  std::vector<BattleSkillTargetData> targets;
  for (std::string& id : BattleCombatCardManager::Get()->GetBattleCombatCard(team)) {
    BattleSkillTargetData& target = targets.emplace_back();
    target.hero_id = std::move(id);
    target.hp_left = damage.hp_left;
    target.shield_left = damage.shield_left;
    target.effect = {g_api_constants.EFFECT_DAMAGE, damage.damage};
  }
  CreateSkill(std::move(skill_id), std::move(actor_id), std::move(targets), parallel);
}

void BattleSkillManager::CreateUnitAttack(std::string actor_id,
                                          std::vector<BattleSkillTargetData> targets,
                                          bool parallel) {
  // The constant is only a marker here; _QueueSkill swaps it for the attack skill of the actor's
  // unit.
  CreateSkill(g_api_constants.SKILL_TYPE_NORMAL_ATTACK, std::move(actor_id), std::move(targets),
              parallel);
}

void BattleSkillManager::_QueueSkill(BattleSkillTurnData use, bool parallel) {
  // A reference into the record, so the swap below changes what the action receives. It must not
  // be used after the record is moved.
  std::string& skill_id = use.actor.skill_id;
  const bool normal_attack = skill_id == g_api_constants.SKILL_TYPE_NORMAL_ATTACK;
  // Decided before the swap: afterwards a normal attack would carry an ordinary skill id and would
  // open the window. An empty id shows no window either.
  const bool show_window = !normal_attack && !skill_id.empty();
  if (normal_attack) skill_id = GetUnitAttackSkill(use.actor.hero_id);

  // Now starts the skill beside whatever is running, while Then puts it behind the queue.
  if (parallel) {
    actions_.Now<BattleCombatSkill>(std::move(use), show_window);
  } else {
    actions_.Then<BattleCombatSkill>(std::move(use), show_window);
  }
}

void BattleSkillManager::CreateStatusEffect(BattleEffectTurnData tick) {
  actions_.Then<BattleStatusEffect>(std::move(tick));
}

void BattleSkillManager::CreateCatapultEffect(BattleCatapultInfo catapult) {
  actions_.Then<BattleCatapultSkill>(std::move(catapult));
}

void BattleSkillManager::CreateTrapEffect(BattleTrapInfo trap) {
  actions_.Then<BattleTrapSkill>(std::move(trap));
}

void BattleSkillManager::CreateManToManEffect(CARD_TEAM::Enum team) {
  actions_.Then<BattleManToManEffect>(team);
}
