#include "support/BattleStage.h"
namespace {
using BattleJourney = support::BattleStage;
TEST_F(BattleJourney, AFieldBattlePlaysToItsResult) {
  StartBattle(standins::reports::kField);
  PlayToResult();
  EXPECT_TRUE(player.Sees("Victory"));
  player.Screenshot("battle-result");
  LeaveBattle();
}
}  // namespace
