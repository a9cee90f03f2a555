#include <climits>
#include <functional>
#include <string>

#include "Common/Models/GameController.h"
#include "menu/ReportView.h"
#include "standins/server/services/Mail.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;
using standins::Mailbox;

class ReportViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  void OpenOnFriendPoints() {
    // With every other alert cleared, the mailbox opens on the friends' gifts, which the wait
    // below confirms.
    MsgAlert& alert = Game().lord().alert;
    alert = {};
    alert.has_new_exchange = true;
    Open<ReportView>(&scene(), 10);
    player.WaitFor("Seren sent you friend points.");
  }

  // Enough friends' gifts that the list runs past the window.
  void AddFriendGifts(int count) {
    server.Edit([&](Account& account) {
      auto& exchanges = account.State<Mailbox>().exchanges;
      for (int i = 1; i <= count; ++i) {
        // Each gift starts as a copy of the first exchange. The new id keeps the copies apart, and
        // the numbered title lets a test find one of them.
        MsgExchange& gift = exchanges.emplace_back(exchanges.front());
        gift.id = account.NewId("exchange");
        gift.title = "Friend " + std::to_string(i) + " sent you friend points.";
      }
    });
  }

  // With the mailbox's first report made into a bad one of `kind`.
  void OpenOnBadReport(std::string kind, std::string title,
                       const std::function<void(MsgReport&)>& edit = {}) {
    server.Edit([&](Account& account) {
      MsgReport& report = account.State<Mailbox>().reports.front();
      report.type_report = kind;
      report.type_sentiment = "BAD";
      report.title = title;
      // The edit runs last, so it can override the fields set above.
      if (edit) edit(report);
    });
    Open<ReportView>(&scene(), 10);
  }

  // Each gift has a Take button of its own, so the right one is found by the text beside it.
  void TakeTobinsGift() { player.TapBeside("Take", "Tobin sent you friend points."); }

  void ScrollDown() {
    for (int i = 0; i < 2; ++i) player.Drag({360, 1000}, {360, 400});
    player.Settle();
  }
};

TEST_F(ReportViewTest, TheListScrollsAgainAfterAFriendsGiftIsTaken) {
  AddFriendGifts(8);
  OpenOnFriendPoints();
  // The last gift must begin out of sight, or seeing it after the drags would prove nothing about
  // scrolling.
  ASSERT_FALSE(player.Sees("Friend 8 sent you friend points."));
  TakeTobinsGift();
  player.WaitUntilGone("Tobin sent you friend points.");
  player.WaitUntilGone("Points taken.");
  player.Settle();
  ScrollDown();
  EXPECT_TRUE(player.Sees("Friend 8 sent you friend points."));
}

TEST_F(ReportViewTest, ARefusedFriendsGiftLeavesTheListAndAFailedOneGoesToTheTitle) {
  server.Break("friend.receive", Fault::Refuse("Those points have gone."));
  OpenOnFriendPoints();
  TakeTobinsGift();
  player.WaitFor("Those points have gone.");
  player.WaitUntilGone("Those points have gone.");
  player.Settle();
  EXPECT_EQ(open_windows(), 1);
  EXPECT_TRUE(player.Sees("Tobin sent you friend points."));

  // The gift is still listed after the refusal, so the same button can be tapped again, now with
  // the connection dropped.
  server.Break("friend.receive", Fault::Drop());
  TakeTobinsGift();
  player.WaitFor("Returning to the title screen.");
}

TEST_F(ReportViewTest, TakingEveryFriendsGiftClosesTheMailboxWhenTheCallFails) {
  server.Break("friend.receiveall", Fault::Refuse("Not now."));
  OpenOnFriendPoints();
  player.Tap("Take all & send back");
  player.WaitFor("Not now.");
  player.WaitUntilGone("Not now.");
  player.Settle();
  EXPECT_EQ(open_windows(), 1);

  server.Break("friend.receiveall", Fault::Drop());
  player.Tap("Take all & send back");
  player.Settle();
  // Unlike the dropped call for a single gift, this one closes the mailbox and does not lead to
  // the title.
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
}

TEST_F(ReportViewTest, AWarDeclaredShowsTheSkillOfTheDeclarationOnItsIcon) {
  OpenOnBadReport("DECLARE_WAR", "The Iron Wolves declared war on your legion");
  player.WaitFor("War declared on your legion");
  EXPECT_TRUE(player.Sees("Declaration of war"));
  player.Screenshot("mail-war-declared");
}

// A battle's takings are the server's figures, as large as their fields hold.
TEST_F(ReportViewTest, ABattlesTakingsShowTheirSizeWhateverItIs) {
  OpenOnBadReport("BATTLE", "Raiders took your stores", [](MsgReport& report) {
    // The lowest int has no positive counterpart in an int, so code that negates it before writing
    // the digits would overflow.
    report.pillage_gold = INT_MIN;
    report.pillage_food = -1500;
  });
  player.WaitFor("Raiders took your stores");
  EXPECT_TRUE(player.Sees("-2,147,483,648"));
  EXPECT_TRUE(player.Sees("-1,500"));
}

TEST_F(ReportViewTest, AGiftsAmountIsWrittenPlain) {
  // The name stays "Gold" throughout, so only the kind and the value shape the line: gold takes a
  // plus sign, an item takes an x, and a single item shows no number. No amount gets thousands
  // separators.
  const auto line = [](const char* kind, int value) {
    MsgReward reward;
    reward.type_reward = kind;
    reward.name = "Gold";
    reward.value = value;
    return GiftRewardLine(reward);
  };
  EXPECT_EQ(line("GOLD", 20000), "Reward: Gold +20000");
  EXPECT_EQ(line("ITEM", 12500), "Reward: Gold x12500");
  EXPECT_EQ(line("ITEM", 1), "Reward: Gold");
}

}  // namespace
