/*
 * Starts one effect on each member of the team that is not a wall and counts those still playing.
 * The step finishes on the first update that finds the count at zero, which is also how it ends
 * when the table row is missing or nobody qualifies.
 */
#include "Battle/Skills/BattleManToManEffect.h"

#include "Battle/Objects/BattleCombatCardManager.h"
#include "Table/BattleBonusEffectTable.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

void BattleManToManEffect::Enter() {
  const auto* row =
      BattleBonusEffectTable::Get()->GetBattleBonusEffectInfo(g_api_constants.EFFECT_NORMAL_ATK_UP);
  ENGINE_ASSERT(row, "pInfo is NULL!");
  if (!row) return;
  for (BattleCombatObject* member : BattleCombatCardManager::Get()->GetTeam(team_)) {
    if (member->GetType() == CombatObjectType::Wall) continue;
    ++playing_;
    players_.PlayFx(member->pivot(), member->pivot(), row->fx, [this] { --playing_; });
  }
}

void BattleManToManEffect::Update(float dt) {
  players_.Update(dt);
  // Checked after the players' update, so an effect that ends in this frame is already counted
  // off.
  if (playing_ == 0) Finish();
}
