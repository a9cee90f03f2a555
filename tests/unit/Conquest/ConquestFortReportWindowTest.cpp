#include <gmock/gmock.h>

#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Conquest/ConquestFortReportWindow.h"
#include "messages/ReportMessages.h"
#include "standins/server/services/ConquestWindows.h"
#include "support/Stage.h"

namespace {

MsgCtfBattle Fight(const char* winner_legion, bool both) {
  MsgCtfBattle fight;
  fight.win_lord.id = "winner";
  fight.win_lord.legion_id = winner_legion;
  // Without a second lord the loser's id stays empty, which marks a place won with no fight.
  if (both) fight.lose_lord.id = "loser";
  return fight;
}

TEST(ConquestFortReportRules, OnlyFoughtFightsCountAsWins) {
  MsgFortBattle battle;
  // Ours wins three entries, but the last has no loser, so the tally is 2 to 1.
  battle.battles = {Fight("ours", true), Fight("ours", true), Fight("theirs", true),
                    Fight("ours", false)};
  const FortWins wins = CountFortWins(battle, "ours", "theirs");
  EXPECT_EQ(wins.own, 2);
  EXPECT_EQ(wins.other, 1);
}

TEST(ConquestFortReportRules, SpreesAndShares) {
  EXPECT_EQ(KillingSpreeFrame(1), std::nullopt);
  EXPECT_EQ(KillingSpreeFrame(2), 0);
  EXPECT_EQ(KillingSpreeFrame(3), 1);
  EXPECT_EQ(KillingSpreeFrame(4), 2);
  // The frame stops rising at 2: four kills and seven look alike.
  EXPECT_EQ(KillingSpreeFrame(7), 2);
  MsgCtfBattle fight;
  EXPECT_EQ(WinnerUnitShare(fight), 0);  // No units at all.
  fight.winner_unit_max = 500;
  fight.winner_unit_count = 120;
  // A whole percentage: 120 of 500 units left gives 24.
  EXPECT_EQ(WinnerUnitShare(fight), 24);
}

class ConquestFortReportWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    standins::Account account = server.account();
    ctf_ = standins::FinishedConquest(account, "ctf-greywatch");
  }

  MsgCtf ctf_;
};

TEST_F(ConquestFortReportWindowTest, AFortWithoutFightsSaysSo) {
  Open<ConquestFortReportWindow>("F11", ctf_, &scene(), false, 10);
  player.WaitFor("No fight was fought here.");
  EXPECT_EQ(player.FindAll("0").size(), 2u);
  player.Screenshot("conquest-fort-report-empty");
}

// A fight of two other lords is shown as a replay's, not from either side.
TEST_F(ConquestFortReportWindowTest, AFightOfOthersIsReadAsAReplay) {
  Open<ConquestFortReportWindow>("F01", ctf_, &scene(), false, 10);
  player.Tap("Vesna");
  player.WaitFor("Battle Report");
  EXPECT_EQ(Game().battle_data()->id, "REPLAY");
  player.PressBack();
  player.Settle();
  player.Tap("Skarn");
  player.WaitFor("Battle Report");
  EXPECT_EQ(Game().battle_data()->id, "FIELD");
}

// A fight whose record was lost cannot be opened; a refused fort closes the window.
TEST_F(ConquestFortReportWindowTest, AFightWithoutItsRecordWarnsAndARefusedFortCloses) {
  server.EditReply<MsgReportCtffortResponse>(
      [](auto& reply) { reply.fort.fort_battle.battles[0].link_id.clear(); });
  Open<ConquestFortReportWindow>("F01", ctf_, &scene(), false, 10);
  player.Tap("Skarn");
  player.WaitFor("No fight was fought here.");
  // The tap is stopped in the window itself, before any replay is requested.
  EXPECT_EQ(server.Count("report.replaybattle"), 0);
  player.WaitUntilGone("No fight was fought here.");
  player.Tap("OK");
  // The first window must be gone, or the count of zero below could not show that the refused one
  // closed.
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });

  server.Break("report.ctffort", standins::Fault::Refuse("The archive is closed."));
  Open<ConquestFortReportWindow>("F01", ctf_, &scene(), false, 10);
  player.WaitFor("The archive is closed.");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
}

}  // namespace
