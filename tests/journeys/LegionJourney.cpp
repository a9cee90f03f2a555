// The player's legion at home: its page and members, its applicants, and the legions to join.
#include <cstdlib>

#include "Common/Models/GameController.h"
#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/LegionHome.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;

class LegionJourney : public support::CityJourney {
 protected:
  void OpenLegion() {
    player.Tap("Legion");
    player.WaitFor("My Legion");
    player.Settle();
  }

  // The legion as its books have it now.
  MsgLegion Own() {
    Account account = server.account();
    standins::Battlefield& field = account.State<standins::Battlefield>();
    field.Tally(account);
    return field.own;
  }

  // The question's right button, level with its Cancel: the window under it has an OK too.
  void Confirm() {
    const auto cancel = player.Find("Cancel");
    ASSERT_TRUE(cancel.has_value());
    const auto center = cancel->bounds.Center();
    player.TapAt({static_cast<int>(center.x) + 320, static_cast<int>(center.y)});
  }
};

TEST_F(LegionJourney, TheLeaderTakesAnApplicantIn) {
  OpenLegion();
  EXPECT_TRUE(player.Sees("Iron Oath"));
  EXPECT_TRUE(player.Sees("Aldwyn"));
  player.Screenshot("legion-own-page");

  player.Tap("Applicants");
  player.WaitFor("Edda");
  player.Settle();
  player.Screenshot("legion-applicants");
  player.TapBeside("Decide", "Edda");
  player.WaitFor("Take Edda into the legion?");
  player.Tap("Accept");
  player.WaitFor("The lord has joined the legion.");
  EXPECT_EQ(server.Last<MsgLegionAcceptRequest>().apply_lord_id, "lord-edda");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitUntilGone("The lord has joined the legion.");
  EXPECT_FALSE(player.Sees("Edda"));
  EXPECT_TRUE(player.Sees("Finn"));

  player.Tap("My Legion");
  player.WaitFor("Members");
  EXPECT_EQ(server.Count("legion.mylegion"), 2);
  player.Drag({360, 1000}, {360, 400});
  player.WaitFor("Edda");
  player.PressBack();
  player.WaitUntilGone("My Legion");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

// The legion's medals and place are one figure on its page, on the battlefield and in the legion
// ranking, and a member taken in brings his medals to all three.
TEST_F(LegionJourney, TheLegionsMedalsAndPlaceAreItsRowOfTheRanking) {
  OpenLegion();
  const MsgLegion before = Own();
  EXPECT_TRUE(player.SeesExactly(std::to_string(before.medal_count)));
  player.Tap("Applicants");
  player.WaitFor("Edda");
  player.Settle();
  player.TapBeside("Decide", "Edda");
  player.WaitFor("Take Edda into the legion?");
  player.Tap("Accept");
  player.WaitFor("The lord has joined the legion.");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitUntilGone("The lord has joined the legion.");
  player.Tap("My Legion");
  player.WaitFor("Members");
  player.Settle();
  const MsgLegion after = Own();
  EXPECT_GT(after.medal_count, before.medal_count) << "Edda's medals";
  const std::string medals = std::to_string(after.medal_count);
  const std::string rank = std::to_string(after.rank);
  player.Screenshot("legion-own-medals");
  EXPECT_TRUE(player.SeesExactly(medals));
  EXPECT_TRUE(player.SeesExactly(rank));
  // The place's change is counted from the day's first ranking, which the new medals do not move.
  EXPECT_EQ(after.rank + after.rank_delta, before.rank + before.rank_delta);
  ASSERT_NE(after.rank_delta, 0);
  const std::string change = std::to_string(std::abs(after.rank_delta)) + ")";
  EXPECT_TRUE(player.SeesExactly(change));
  player.PressBack();
  player.WaitUntilGone("My Legion");

  player.Tap("Battlefield");
  player.WaitFor("Running events");
  player.Settle();
  player.Screenshot("legion-battlefield-medals");
  EXPECT_TRUE(player.SeesExactly(medals));
  EXPECT_TRUE(player.SeesExactly(rank));
  EXPECT_TRUE(player.SeesExactly(change));
  player.Tap("Ranking");
  player.WaitFor("Rankings are counted again at the start of each period.");
  player.Tap("My rank");
  player.WaitFor("Top 100");
  const std::string row = "Iron Oath(" + std::to_string(after.member_count) + " members)";
  player.WaitFor(row);
  player.Settle();
  player.Screenshot("legion-ranking-medals");
  EXPECT_EQ(server.Last<MsgRankingLegionRequest>().rank, 0);
  EXPECT_TRUE(player.SeesOnRowOf(medals, row));
  EXPECT_TRUE(player.SeesOnRowOf(rank, row));
}

// The sign-in said nothing of a vault; the legion's own page does, and the bar shows its button
// at once, not only when the city is entered again.
// The allies' meeting lasts until its hour whenever the page is opened, and its gold goes where
// its message says.
TEST_F(LegionJourney, TheAllianceMeetingKeepsItsHourAndPaysWhatItSays) {
  OpenLegion();
  player.Screenshot("legion-alliance-meeting");
  EXPECT_TRUE(player.Sees("1h 59m"));
  player.PressBack();
  player.WaitUntilGone("My Legion");
  clock.Advance(std::chrono::minutes(30));
  OpenLegion();
  player.Screenshot("legion-alliance-meeting-later");
  EXPECT_TRUE(player.Sees("1h 29m")) << "counted on, not started again";
  const MsgLord before = server.account().lord;
  player.Tap("Alliance Meeting");
  player.WaitFor("The allies feasted");
  player.Screenshot("legion-alliance-meeting-result");
  EXPECT_TRUE(player.Sees("left you 5,000 gold"));
  EXPECT_EQ(server.account().lord.gold, before.gold + 5000);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
}

TEST_F(LegionJourney, TheVaultsButtonComesWithTheLegionsPage) {
  ASSERT_FALSE(Game().legion.vault_available);
  EXPECT_FALSE(player.Sees("Vault"));
  OpenLegion();
  player.PressBack();
  player.WaitUntilGone("My Legion");
  player.Settle();
  EXPECT_TRUE(player.Sees("Vault"));
  player.Tap("Vault");
  player.WaitFor("Legion Vault");
}

TEST_F(LegionJourney, LegionsAreFoundByName) {
  OpenLegion();
  player.Tap("Legions");
  player.WaitFor("Silver Spears");
  player.Settle();
  player.Screenshot("legion-list");

  // The box stands left of its button.
  const auto search = player.Find("Search");
  ASSERT_TRUE(search.has_value());
  player.TapAt({430, search->bounds.y + search->bounds.height / 2});
  player.Type("새벽의");
  player.PressEnter();
  player.Tap("Search");
  player.WaitUntilGone("Silver Spears");
  EXPECT_EQ(server.Last<MsgLegionSearchRequest>().keyword, "새벽의");
  EXPECT_TRUE(player.Sees("새벽의 기사단"));
  player.Screenshot("legion-search-korean");
  player.PressBack();
  player.WaitUntilGone("Legions");
}

// The leader expels a member, makes another a regular member and a vice leader a plain one.
TEST_F(LegionJourney, TheLeaderManagesTheRanks) {
  OpenLegion();
  player.Drag({360, 1000}, {360, 500});
  player.WaitFor("Tobin");
  player.TapBeside("Manage", "Tobin");
  player.WaitFor("Manage Member");
  player.Screenshot("legion-admin");
  player.Tap("OK");
  player.WaitFor("Expel: are you sure?");
  Confirm();
  player.WaitFor("Tobin has been expelled from the legion.");
  EXPECT_EQ(server.Last<MsgLegionKickRequest>().kick_lord_id, "lord-tobin");
  player.Tap("OK");
  player.WaitUntilGone("Manage Member");
  EXPECT_FALSE(player.Sees("Tobin"));

  player.TapBeside("Manage", "Aldwyn");
  player.WaitFor("Dismiss vice leader");
  player.Tap("Dismiss vice leader");
  player.Tap("OK");
  player.WaitFor("End vice leadership: are you sure?");
  Confirm();
  player.WaitFor("The vice leadership has ended.");
  EXPECT_FALSE(server.Last<MsgLegionViceleaderRequest>().is_vice_leader);
  player.Tap("OK");
  player.WaitUntilGone("Manage Member");

  player.TapBeside("Manage", "Aldwyn");
  player.WaitFor("Make vice leader");
  player.Tap("Make vice leader");
  player.Tap("OK");
  player.WaitFor("Make this lord a vice leader, who may manage members and applicants?");
  Confirm();
  player.WaitFor("Make vice leader: the member's rank is changed.");
  EXPECT_TRUE(server.Last<MsgLegionViceleaderRequest>().is_vice_leader);
  player.Tap("OK");
  player.WaitUntilGone("Manage Member");
  EXPECT_TRUE(player.Sees("Vice leader"));
}

// A lord fresh out of a legion waits, or spends a pass, before moving into another.
TEST_F(LegionJourney, APassLetsALordWhoJustLeftMoveIntoAnotherLegion) {
  server.Edit([](Account& account) { standins::JoinTrainingLegion(account); });
  Reenter();
  OpenLegion();
  EXPECT_TRUE(player.Sees("Recruits' Hall"));
  player.Tap("Legions");
  player.WaitFor("Silver Spears");
  player.TapBeside("Move", "Silver Spears");
  player.WaitFor("Use a pass");
  EXPECT_EQ(server.Count("item.inventory"), 1);
  player.Screenshot("legion-move-cool-down");
  player.Tap("Use a pass");
  player.WaitFor("The wait is over: you may join a legion.");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitFor("Move now?");
  EXPECT_EQ(server.Count("legion.resetmovecool"), 1);
  EXPECT_EQ(server.Count("legion.apply"), 0);
  player.Screenshot("legion-move-confirm");
  player.TapBeside("Move", "Cancel");
  player.WaitFor("You have joined the legion.");
  EXPECT_EQ(server.Last<MsgLegionApplyRequest>().legion_id, "legion-3");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitFor("Halvard");
  EXPECT_EQ(server.Count("legion.mylegion"), 2);
  EXPECT_TRUE(player.Sees("My Legion"));
}

// After the pass the form is tested as if it had been sent at once: no legion named after the
// prompt, and no gold paid for one.
TEST_F(LegionJourney, ALegionIsFoundedOnlyOnceItHasAName) {
  server.Edit([](Account& account) { standins::JoinTrainingLegion(account); });
  Reenter();
  OpenLegion();
  player.Tap("Found");
  player.WaitFor("Found the legion?");
  player.Tap("OK");
  player.WaitFor("Use a pass");
  player.Tap("Use a pass");
  player.WaitFor("The wait is over: you may join a legion.");
  player.Settle();
  player.TapAt({360, 200});
  player.WaitFor("Give the legion a name first.");
  EXPECT_EQ(server.Count("legion.create"), 0);
  player.WaitUntilGone("Give the legion a name first.");

  const int gold = Game().lord().gold;
  player.Tap("Name field");
  player.Type("Ember Vow");
  player.PressEnter();
  player.Tap("Emblem field");
  player.WaitFor("Legion Emblem");
  player.Tap("🐺");
  player.Settle();
  player.Screenshot("legion-emblem-picker");
  player.Tap("OK");
  player.WaitFor("Found the legion?");
  player.Tap("OK");
  player.WaitFor("Ember Vow");
  EXPECT_EQ(server.Last<MsgLegionCreateRequest>().name, "Ember Vow");
  EXPECT_EQ(server.Last<MsgLegionCreateRequest>().emblem3, 1);
  EXPECT_EQ(Game().lord().gold, gold - 50000);
  EXPECT_TRUE(player.Sees("Edit"));
  player.Screenshot("legion-founded");
}

// The new name is the legion's everywhere: on its page, and in the next edit.
TEST_F(LegionJourney, ARenamedLegionKeepsItsNewName) {
  OpenLegion();
  player.Tap("Edit");
  player.WaitFor("Rename");
  player.Tap("Rename");
  player.WaitFor("New name");
  player.Tap("New name");
  player.Type("Ashen Oath");
  player.PressEnter();
  player.Tap("Change");
  player.WaitFor("Use");
  player.Tap("Use");
  player.WaitFor("The legion bears its new name.");
  EXPECT_EQ(server.Last<MsgLegionRenameRequest>().name, "Ashen Oa");  // Eight letters at most.
  player.Settle();
  player.TapAt({360, 200});
  player.WaitUntilGone("New name");
  EXPECT_TRUE(player.Sees("Ashen Oa"));
  player.Tap("OK");
  player.WaitFor("Members");
  EXPECT_EQ(server.Last<MsgLegionEditRequest>().name, "Ashen Oa");
  EXPECT_TRUE(player.Sees("Ashen Oa"));
  player.Screenshot("legion-renamed");
}

// Without its legion the view has nothing to show: it goes, and the bar takes taps again.
TEST_F(LegionJourney, ARefusedPageClosesTheView) {
  server.Break("legion.mylegion", Fault::Refuse("The legion hall is closed."));
  player.Tap("Legion");
  player.WaitUntilGone("The legion hall is closed.");
  EXPECT_FALSE(player.Sees("My Legion"));
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

}  // namespace
