/*
 * Checks the rules that turn mail records into a tab, an icon, a request, a button or an order.
 * The rules are plain functions over records, so no scene or server is set up. The table tests
 * build their rows with a helper that fills just the three type fields, and whatever else a rule
 * reads is set on the record by hand. Rows are traced, so a failure names the record it came from.
 */
#include <gtest/gtest.h>

#include "menu/MailRules.h"

namespace {

// The defaults describe a won attack, so a row spells out only the fields its rule depends on.
// Every other field keeps the value a fresh MsgReport has.
MsgReport Report(std::string kind, std::string mood = "GOOD", std::string party = "ATTACK") {
  MsgReport report;
  report.type_report = std::move(kind);
  report.type_sentiment = std::move(mood);
  report.type_party = std::move(party);
  return report;
}

TEST(MailRulesTest, TheFirstTabIsTheNewestKindOfMail) {
  // The parameters stand in order of precedence. Each row after the full one drops one more flag
  // from the front, so the tab expected is that of the first flag still set. With no flag at all
  // the choice falls back to Reports.
  const auto tab = [](bool notice, bool report, bool deposit, bool exchange) {
    MsgAlert alert;
    alert.has_new_notice = notice;
    alert.has_new_report = report;
    alert.has_new_deposit = deposit;
    alert.has_new_exchange = exchange;
    return FirstMailTab(alert);
  };
  EXPECT_EQ(tab(false, false, false, false), MailTab::Reports);
  EXPECT_EQ(tab(true, true, true, true), MailTab::Notices);
  EXPECT_EQ(tab(false, true, true, true), MailTab::Reports);
  EXPECT_EQ(tab(false, false, true, true), MailTab::Gifts);
  EXPECT_EQ(tab(false, false, false, true), MailTab::FriendPoints);
}

// Mood and party matter for some kinds only: a bad BATTLE is {1, 1} for the attacker but {1, 3}
// for the defender. A kind the rule does not know must still get an icon, here {1, 7}, the same as
// LEGION.
TEST(MailRulesTest, EachKindOfReportHasItsIcon) {
  const struct {
    MsgReport report;
    Frame icon;
  } cases[] = {
      {Report("BATTLE", "BAD", "ATTACK"), {1, 1}},
      {Report("WORLDMAP", "GOOD"), {1, 0}},
      {Report("BATTLE", "BAD", "DEFENSE"), {1, 3}},
      {Report("BATTLE", "SOSO", "DEFENSE"), {1, 2}},
      {Report("WONDER_ATTACK"), {1, 4}},
      {Report("RESOURCE"), {1, 10}},
      {Report("LEGION"), {1, 7}},
      {Report("CTF", "GOOD"), {1, 8}},
      {Report("CTF", "BAD"), {1, 9}},
      {Report("RAID", "BAD"), {1, 6}},
      {Report("RAID", "SOSO"), {1, 5}},
      {Report("RAID", "GOOD"), {1, 4}},
      {Report("CHAMPS"), {1, 0}},
      {Report("DECLARE_WAR"), {0, 6}},
      {Report("SOMETHING_NEW"), {1, 7}},
  };
  for (const auto& [report, icon] : cases) {
    // Several rows share a kind, so the trace needs mood and party too.
    SCOPED_TRACE(report.type_report + " " + report.type_sentiment + " " + report.type_party);
    EXPECT_EQ(ReportIconFrame(report).row, icon.row);
    EXPECT_EQ(ReportIconFrame(report).frame, icon.frame);
  }
}

TEST(MailRulesTest, OnlyReportsWithSomethingToLoadAskTheServer) {
  // Differs from the plain RESOURCE row in its link alone, which is what turns None into Battle.
  MsgReport linked_resource = Report("RESOURCE");
  linked_resource.link_id = "SIEGE";
  const struct {
    MsgReport report;
    // Passed as the second argument. It decides for CHAMPS, whose two rows differ in nothing else,
    // while RESOURCE needs a link of its own as well.
    bool link_carried;
    ReportLoad load;
  } cases[] = {
      {Report("BATTLE"), true, ReportLoad::Battle},
      {Report("WONDER_ATTACK"), false, ReportLoad::Battle},
      {Report("RESOURCE"), true, ReportLoad::None},  // Its link is empty.
      {linked_resource, true, ReportLoad::Battle},
      {Report("CHAMPS"), false, ReportLoad::None},
      {Report("CHAMPS"), true, ReportLoad::Battle},
      {Report("RAID"), false, ReportLoad::RaidHistory},
      {Report("CTF"), true, ReportLoad::Ctf},
      {Report("LEGION"), true, ReportLoad::None},
  };
  for (const auto& [report, carried, load] : cases) {
    SCOPED_TRACE(report.type_report + (carried ? " with a link" : ""));
    EXPECT_EQ(ReportLoadOf(report, carried), load);
  }
}

TEST(MailRulesTest, TheThirdButtonAvengesOrFindsTheAttacker) {
  // A lost defence, the case in which revenge is offered if the report allows it.
  MsgReport raid = Report("BATTLE", "BAD", "DEFENSE");
  raid.is_revengable = true;
  EXPECT_EQ(ReportThirdButton(raid, /*player_attacked=*/false, false), ReportThird::Revenge);
  // Having attacked, the player has nobody to avenge himself on.
  EXPECT_EQ(ReportThirdButton(raid, true, false), ReportThird::None);
  raid.is_revengable = false;
  EXPECT_EQ(ReportThirdButton(raid, false, false), ReportThird::None);

  // On the world map a known target wins over revenge: the button is MapTarget whether or not the
  // report can be avenged. With neither a target nor revenge there is no button.
  MsgReport field = Report("WORLDMAP", "BAD", "DEFENSE");
  field.is_revengable = true;
  EXPECT_EQ(ReportThirdButton(field, false, /*map_target_known=*/true), ReportThird::MapTarget);
  field.is_revengable = false;
  EXPECT_EQ(ReportThirdButton(field, false, true), ReportThird::MapTarget);
  EXPECT_EQ(ReportThirdButton(field, false, false), ReportThird::None);
}

TEST(MailRulesTest, ReportsAreNewestFirstAndGiftsLongestLastingFirst) {
  // The times start out of order, and with three distinct values the first and last places settle
  // the middle one.
  std::vector<MsgReport> reports(3);
  reports[0].created_at = 10;
  reports[1].created_at = 30;
  reports[2].created_at = 20;
  SortReports(reports);
  EXPECT_EQ(reports[0].created_at, 30);
  EXPECT_EQ(reports[2].created_at, 10);

  std::vector<MsgDeposit> gifts(3);
  gifts[0].expires_in = 5;
  gifts[1].expires_in = 50;
  // Zero counts as the least time left, not as a gift without a limit, so it goes last.
  gifts[2].expires_in = 0;
  SortGifts(gifts);
  EXPECT_EQ(gifts[0].expires_in, 50);
  EXPECT_EQ(gifts[2].expires_in, 0);
}

}  // namespace
