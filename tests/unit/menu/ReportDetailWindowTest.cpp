#include "menu/MailRules.h"
#include "menu/ReportDetailWindow.h"
#include "menu/ReportView.h"
#include "messages/DepoboxMessages.h"
#include "standins/server/services/Mail.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class ReportDetailWindowTest : public support::Stage {
 protected:
  static MsgReport Report(std::string kind, std::string link_id) {
    MsgReport report;
    report.id = "mail-report-1";  // The demo's raid on the city.
    report.type_report = std::move(kind);
    report.type_sentiment = "GOOD";
    report.link_id = std::move(link_id);
    // The flag is worked out from the text, so a report made without a link also reads as one
    // whose link was never set.
    report.is_set.link_id = !report.link_id.empty();
    report.title = "A report";
    return report;
  }

  ReportDetailWindow& OpenReport(const MsgReport& report) {
    // The window is opened on the fixture's copy, which lasts as long as the test. The argument is
    // often a temporary that is gone when this call returns.
    report_ = report;
    auto& window = Open<ReportDetailWindow>(&scene(), report_, "Report", 10);
    player.Settle();
    return window;
  }

  MsgReport report_;
};

TEST_F(ReportDetailWindowTest, AReportWithNothingToLoadOffersOnlyOk) {
  for (const char* kind : {"RESOURCE", "CHAMPS", "LEGION"}) {
    SCOPED_TRACE(kind);
    OpenReport(Report(kind, ""));
    EXPECT_TRUE(player.Sees("OK"));
    EXPECT_FALSE(player.Sees("Replay"));
    player.Tap("OK");
    EXPECT_EQ(open_windows(), 0);
  }
  EXPECT_EQ(server.Count("report.battle"), 0);

  // A champions' report that links its battle loads it, and offers two buttons.
  OpenReport(Report("CHAMPS", "FIELD"));
  // The three reports before this one made no such call, so the one counted here belongs to this
  // window.
  EXPECT_EQ(server.Count("report.battle"), 1);
  EXPECT_TRUE(player.Sees("Details"));
  EXPECT_TRUE(player.Sees("Replay"));
  EXPECT_FALSE(player.Sees("Revenge"));
}

// In the report's frame, 700 x 640, the date stands 424 below its top, above the OK button, which
// stands 80 above its foot: a date's middle is 12 below its point.
TEST_F(ReportDetailWindowTest, AReportsDateStandsAboveItsButtons) {
  MsgReport report = Report("LEGION", "");
  report.created_at = 1'700'000'000;
  OpenReport(report);
  const auto date = player.Find(ReportDate(report.created_at));
  const auto ok = player.Find("OK");
  ASSERT_TRUE(date && ok);
  EXPECT_NEAR(date->bounds.MaxX(), 630, 1);  // The frame's left + 620, right-aligned.
  // The date's middle is at 424 + 12 = 436 and the button's at 640 - 80 = 560, so the date stands
  // 124 higher. Taking the difference leaves the frame's own place out of it.
  EXPECT_NEAR(date->bounds.Center().y - ok->bounds.Center().y, (424 + 12) - (640 - 80), 1);
}

TEST_F(ReportDetailWindowTest, ARefusedBattleEndsTheWindowUnopened) {
  server.Break("report.battle", Fault::Refuse("That battle is lost to history."));
  report_ = Report("BATTLE", "SIEGE");
  // The window is kept after it ends, because received() is read when no window is open any more.
  const auto& window = OpenAndKeep<ReportDetailWindow>(&scene(), report_, "Report", 10);
  player.WaitUntil("the window ends", [&] { return open_windows() == 0; });
  EXPECT_FALSE(window.received());
}

TEST_F(ReportDetailWindowTest, ALetterThatCannotBePutAwayStays) {
  MsgDeposit letter;
  letter.depo_id = "depo-letter";
  letter.desc = "The council thanks you.";
  letter.reward.type_reward = "CUSTOM_MAIL";
  server.Break("depobox.receive", Fault::Refuse("The council keeps its letters."));
  const auto& refused = OpenAndKeep<ReportDetailWindow>(&scene(), letter, "Council letter", 10);
  player.Tap("Delete");
  player.Tap("OK");
  player.WaitUntil("the window ends", [&] { return open_windows() == 0; });
  EXPECT_FALSE(refused.received());
}

TEST_F(ReportDetailWindowTest, ARefusedListClosesTheMailboxEvenOnALaterTab) {
  server.Break("report.index", Fault::Refuse("The post is late."));
  Open<ReportView>(&scene(), 10);
  player.Settle();
  EXPECT_EQ(open_windows(), 0);
  // The message outlasts the mailbox, so it is waited out before the next one opens.
  player.WaitUntilGone("The post is late.");

  server.Mend();
  Open<ReportView>(&scene(), 10);
  player.WaitFor("Reports are kept for seven days.");
  player.Settle();
  // Set only once the reports are on the screen, so that the refusal meets the change of tab and
  // not the opening.
  server.Break("depobox.list", Fault::Refuse("The post is late."));
  player.Tap("Gifts");
  player.WaitUntil("the mailbox closes", [&] { return open_windows() == 0; });
}

}  // namespace
