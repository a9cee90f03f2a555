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
        MsgExchange& gift = exchanges.emplace_back(exchanges.front());
        gift.id = account.NewId("exchange");
        gift.title = "Friend " + std::to_string(i) + " sent you friend points.";
      }
    });
  }

  void TakeTobinsGift() { player.TapBeside("Take", "Tobin sent you friend points."); }

  void ScrollDown() {
    for (int i = 0; i < 2; ++i) player.Drag({360, 1000}, {360, 400});
    player.Settle();
  }
};

TEST_F(ReportViewTest, TheListScrollsAgainAfterAFriendsGiftIsTaken) {
  AddFriendGifts(8);
  OpenOnFriendPoints();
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
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
}

TEST_F(ReportViewTest, AWarDeclaredShowsTheSkillOfTheDeclarationOnItsIcon) {
  server.Edit([](Account& account) {
    MsgReport& report = account.State<Mailbox>().reports.front();
    report.type_report = "DECLARE_WAR";
    report.type_sentiment = "BAD";
    report.title = "The Iron Wolves declared war on your legion";
  });
  Open<ReportView>(&scene(), 10);
  player.WaitFor("War declared on your legion");
  EXPECT_TRUE(player.Sees("Declaration of war"));
  player.Screenshot("mail-war-declared");
}

TEST_F(ReportViewTest, AGiftsAmountIsWrittenPlain) {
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
