/*
 * Looks up the row, checks that the nodes it needs are there, and hands the play to the effect for
 * its kind. Each effect is a temporary that runs once and is gone; what lasts is what it put on
 * the screen and into actions_.
 */
#include "Battle/Effects/BattleFxPlayer.h"

#include "Battle/Effects/BattleFx.h"
#include "Table/BattleFXTable.h"
#include "engine/platform/Log.h"

void BattleFxPlayer::_AddActions() {
  // An empty key quietly plays nothing, unlike an unknown one, which asserts.
  if (key_.empty()) return;
  const BattleFxInfo* row = BattleFXTable::Get()->GetBattleFXInfo(key_);
  ENGINE_ASSERT(row, "pInfo is NULL!!");
  if (!row) return;

  const bool needs_target =
      row->type == BattleFxType::PROJECTILE || row->type == BattleFxType::WORLDBOSS;
  const bool has_nodes = from_ && (to_ || !needs_target);
  ENGINE_ASSERT(has_nodes, "Actor is NULL!!");
  if (!has_nodes) return;

  const BattleFxPlay play{actions_, *row, *from_.get(), to_.get(), option_};
  switch (row->type) {
    case BattleFxType::PROJECTILE: return BattleFx_Projectile{play}();
    case BattleFxType::SHAKE_COMBACK: return BattleFx_Damage{play}();
    case BattleFxType::ONLY_EFFECT: return BattleFx_Once{play}();
    // Both team kinds use one class and differ only in the node whose side is covered.
    case BattleFxType::OTHER_TEAM_EFFECT: return BattleFx_TeamEffect{play, to_.get()}();
    case BattleFxType::MY_TEAM_EFFECT: return BattleFx_TeamEffect{play, from_.get()}();
    case BattleFxType::CENTER_EFFECT: return BattleFx_CenterEffect{play}();
    case BattleFxType::WORLDBOSS: return BattleFx_ImmediateCenterEffect{play}();
    default: return;
  }
}
