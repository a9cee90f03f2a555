/*
 * Turns state changes into bobbing and marks. The state machine calls Leave on the old state
 * before Enter on the new one, so heroes start bobbing on entering Idle and stop on entering
 * another state, while the wall never starts.
 */
#include "Battle/Objects/BattleObjectStates.h"

#include "Battle/Objects/BattleCombatObject.h"

using enum BATTLE_OBJECT_STATE::Enum;

namespace {

void EnterHeroState(BattleCombatObject& hero, BATTLE_OBJECT_STATE::Enum state) {
  if (state == Idle) return hero.movement().Fly();
  // No Leave here takes the agony mark away again.
  if (state == Agony) hero.render_controller().RenderAgony(true);
  hero.movement().Stop();
}

}  // namespace

void BattleCardState::Enter() {
  if (value() == Ready) owner_.render_controller().SelectCard(true);
  EnterHeroState(owner_, value());
}

void BattleCardState::Leave() {
  if (value() == Ready) owner_.render_controller().SelectCard(false);
  if (value() != Idle) owner_.movement().Stop();
}

void BattleWorldBossState::Enter() { EnterHeroState(owner_, value()); }

void BattleWorldBossState::Leave() {
  if (value() != Idle) owner_.movement().Stop();
}

void BattleWallState::Enter() {
  if (value() != Idle) owner_.movement().Stop();
}
