/*
 * Uses the battle result to choose the phase that follows. A retreat is announced and leads to the
 * result; anything else leads to the duel after a short pause. Either way the successor is queued
 * first and waits until this layer has been removed.
 */
#include "Battle/Sequence/BattleEscapeLayer.h"

#include "Battle/Duel/BattleManToManLayer.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Sequence/BattleResultLayer.h"
#include "Table/CommonTextTable.h"
#include "messages/Constants.h"

namespace {
constexpr float kPauseSeconds = 0.3f;
}

std::string_view RetreatTextKey(std::string_view battle_result, bool has_defenders) {
  if (battle_result == g_api_constants.TURN_END_RETREAT0) return "Battle_Text_Retreat0";
  if (battle_result == g_api_constants.TURN_END_RETREAT1) return "Battle_Text_Retreat1";
  if (battle_result == g_api_constants.TURN_END_RETREAT2) {
    // With no enemy on the field, this result shares the text of the first kind of retreat.
    return has_defenders ? "Battle_Text_Retreat2" : "Battle_Text_Retreat0";
  }
  if (battle_result == g_api_constants.TURN_END_RETREAT3) return "Battle_Text_Retreat3";
  return {};
}

void BattleEscapeLayer::Enter() {
  const std::string_view retreat = RetreatTextKey(
      CurrentBattle().battle_result, BattleCombatCardManager::Get()->IsTeam(CARD_TEAM::Enemy));
  if (retreat.empty()) {
    holder().Queue<BattleManToManLayer>();
    _After(kPauseSeconds, [this] { OnComplete(); });
  } else {
    holder().Queue<BattleResultLayer>();
    _Announce(CommonText(retreat), [this] { OnComplete(); });
  }
}
