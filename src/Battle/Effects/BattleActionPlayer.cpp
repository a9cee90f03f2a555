/*
 * Turns the steps of a table row into actions queued one after another on the actor. Without a row
 * or an actor nothing is queued.
 */
#include "Battle/Effects/BattleActionPlayer.h"

#include "Fx/BattleCardActions.h"
#include "Table/BattleActionTable.h"

namespace {
constexpr float kShakeAmplitude = 15;
}

void BattleActionPlayer::PlayImmediately(float delay) {
  if (from_) actions_.Now<Action_Delay_Timer>(from_.get(), delay);
  Play();
}

void BattleActionPlayer::_AddActions() {
  const BattleActionInfo* row = BattleActionTable::Get()->GetBattleActionInfo(key_);
  if (!row || !from_) return;
  for (const BattleActionType::Enum step : row->steps) {
    if (step == BattleActionType::DEFAULT_ATTACK) {
      // The target is not moved by any step; for ACTION_TEST1 it only has to exist, and the actor
      // is the one that shakes.
      actions_.Then<Action_BattleCard_DefaultAttack>(from_.get());
    } else if (step == BattleActionType::ACTION_TEST1 && to_) {
      actions_.Then<Action_Shake_LeftToRight>(from_.get(), kShakeAmplitude);
    }
  }
}
