#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Common/Models/GameController.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "animation/DesignSpace.h"
#include "menu/FriendBoxPickView.h"
#include "menu/FriendView.h"
#include "messages/AuthMessages.h"
#include "messages/FriendMessages.h"
#include "platform-library/FZConstants.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using standins::Fault;
using testing::ElementsAre;
using testing::HasSubstr;

class FriendViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }

  // Settles after opening, so the replies and animations that follow are over before a test looks
  // at the screen.
  void OpenFriends(int tab = FriendView::kFriendsTab) {
    Open<FriendView>(&scene(), tab, 10);
    player.Settle();
  }

  // Changes only the account's provider, and must come before OpenFriends for the window to take
  // the social way to its list.
  void SignInSocially() { Game().account.provider = FZ::TYPE_PROVIDER_FACEBOOK; }
};

TEST_F(FriendViewTest, ARefusedListClosesTheWindowAndThePointsTabAsksForNone) {
  server.Break("friend.list", Fault::Refuse("The rolls are sealed."));
  OpenFriends();
  EXPECT_EQ(open_windows(), 0);
  player.WaitUntilGone("The rolls are sealed.");

  OpenFriends(FriendView::kPointsTab);
  EXPECT_TRUE(player.Sees("Friend points"));
  // Still one, from the first opening: the points tab shows without asking for the list, so the
  // refusal set above cannot close it.
  EXPECT_EQ(server.Count("friend.list"), 1);
}

TEST_F(FriendViewTest, ABoxPriceOfNothingBuysNoBoxes) {
  // Set before opening. With a price of zero the box count must read 0/0, while the 240 points
  // stay untouched.
  Game().config.setting.friend_setting.sarvoth_point_pick = 0;
  OpenFriends(FriendView::kPointsTab);
  EXPECT_TRUE(player.Sees("Box 0/0"));
  EXPECT_TRUE(player.Sees("Friend points\n240"));
}

TEST_F(FriendViewTest, ABoxThatHeldNothingEndsAndTheTabStaysUsable) {
  server.EditReply<MsgFriendQppickResponse>([](auto& reply) { reply.rewards.clear(); });
  OpenFriends(FriendView::kPointsTab);
  player.Tap("Open a box");
  player.Wait(2s);
  player.Settle();
  EXPECT_EQ(server.Count("friend.qppick"), 1);
  EXPECT_FALSE(player.Sees("Received!"));
  // The box cost its 100 points, 240 down to 140, although it held nothing; only the announcement
  // is left out.
  EXPECT_TRUE(player.Sees("Friend points\n140"));
  player.PressBack();
  player.Settle();
  EXPECT_EQ(open_windows(), 0);
}

// The reward popup's text is given in its own terms, y down: 220 below the middle puts the word
// 130 below it, under the reward's icon.
TEST_F(FriendViewTest, TheBoxsRewardIsAnnouncedUnderItsIcon) {
  OpenFriends(FriendView::kPointsTab);
  player.Tap("Open a box");
  player.Wait(2s);
  const auto received = player.Find("Received!");
  ASSERT_TRUE(received);
  EXPECT_NEAR(received->bounds.Center().y, ScreenHeight() / 2 + 130, 2);
}

// The closed lid rests on the box that drops, its middle 275 above the box's foot.
TEST_F(FriendViewTest, TheDroppingBoxCarriesItsLidOnTop) {
  Open<FriendBoxPickView>(&scene(), 10);
  std::map<std::string, support::DrawnNode> by_source;
  // Keyed by picture, so if two nodes share a source the later one is kept.
  for (const support::DrawnNode& node : support::DrawnNodes()) by_source[node.at("source")] = node;
  const support::DrawnNode& body = by_source["Common/Pick/QPBox_01.png"];
  const support::DrawnNode& lid = by_source["Common/Pick/QPBox_02.png"];
  // Looking up a missing picture adds an empty record, which this check catches before at() would
  // throw. Adding the second entry does not disturb the first reference, since a std::map keeps
  // its elements in place.
  ASSERT_FALSE(body.empty() || lid.empty());
  // The lid is a child of the box, so its position below is relative to the box and it falls along
  // with it.
  EXPECT_EQ(lid.at("parent"), body.at("id"));
  EXPECT_EQ(lid.at("pos_y"), "275.0");
  EXPECT_EQ(lid.at("pos_x"), "100.0");
}

TEST_F(FriendViewTest, ASocialPlayersFriendsAreAskedOfTheAppEvenWhenItFails) {
  SignInSocially();
  // The app answers once with a failure and once with success. Either way the list must open and
  // the wait window must be gone.
  for (const char* outcome : {"fail", ""}) {
    SCOPED_TRACE(outcome);
    java.SetOutcome("FacebookFriend", outcome);
    OpenFriends();
    EXPECT_TRUE(player.Sees("Add a friend"));
    EXPECT_FALSE(SvWaitWindowGlobal::Get()->IsOn());
    player.PressBack();
    player.Settle();
    EXPECT_EQ(open_windows(), 0);
  }
  // A social player's list comes from friend.list2 alone, once for each of the two openings, and
  // carries the friends' social ids.
  EXPECT_EQ(server.Count("friend.list"), 0);
  EXPECT_EQ(server.Count("friend.list2"), 2);
  EXPECT_THAT(server.Last<MsgFriendList2Request>().facebook_friends,
              ElementsAre("social-Mira", "social-Tomas"));
}

TEST_F(FriendViewTest, AFriendLongAwayIsCalledBackAndOnlyASentCallSendsThePoints) {
  SignInSocially();
  OpenFriends();
  // Mira may be sent points again once her wait ends; she has been away for nine days.
  clock.Advance(2h + 1s);
  // The end of Mira's wait makes the window ask for its list again; only after that second reply
  // can her button be pressed.
  player.WaitUntil("the list asked again", [&] { return server.Count("friend.list2") == 2; });
  player.Settle();
  java.SetOutcome("SendMessageFriend", "fail");
  player.TapBeside("Send points\n   QP +10", "Mira");
  player.Settle();
  // The message goes out first and the points follow only if it was sent. After a failure the
  // server must not have heard of the exchange.
  EXPECT_EQ(server.Count("friend.exchange"), 0);
  ASSERT_THAT(java.Calls("SendMessageFriend"), ElementsAre(HasSubstr("[social-Mira]")));

  java.SetOutcome("SendMessageFriend", "");
  player.TapBeside("Send points\n   QP +10", "Mira");
  player.WaitFor("Points sent.");
  // The app knows her by her social id, but the server is given her lord id.
  EXPECT_EQ(server.Last<MsgFriendExchangeRequest>().friend_id, "lord-mira");
}

TEST_F(FriendViewTest, OnlyTheFirstFiveReferralStepsAreShown) {
  server.EditReply<MsgAuthRecommendrewardinfoResponse>([](auto& reply) {
    reply.rewards.clear();
    // Seven steps with thresholds 0 to 6, of which Step 0 to Step 4 have a place.
    for (int step = 0; step < 7; ++step) {
      MsgReward& reward = reply.rewards.emplace_back();
      reward.type_reward = "GOLD";
      reward.value = 100;
      reward.level = step;  // The first threshold is nothing at all.
      reward.name = "Step " + std::to_string(step);
    }
  });
  OpenFriends();
  player.Tap("Referrals");
  // Waiting for the last step that has a place makes sure the tab is filled before the missing
  // ones are looked for.
  player.WaitFor("Step 4");
  EXPECT_FALSE(player.Sees("Step 5"));
  EXPECT_FALSE(player.Sees("Step 6"));
}

// A claimed step's mark, a reward's count and its icon keep their sizes in the step's column, and
// the count of those who named the player keeps its size in its line.
TEST_F(FriendViewTest, AReferralStepsMarkCountAndIconKeepTheirSizes) {
  // With the last claimed threshold at 1, a step shows its claimed mark.
  server.EditReply<MsgAuthRecommendrewardinfoResponse>([](auto& reply) { reply.last_reward = 1; });
  OpenFriends();
  player.Tap("Referrals");
  player.WaitFor("Claimed");
  // The record keeps numbers as text, so sizes are compared in their written form. A label that
  // was not drawn gives an empty string and fails here.
  EXPECT_EQ(support::DrawnLabel("Claimed")["font_size"], "31.0");
  EXPECT_EQ(support::DrawnLabel("x50")["font_size"], "25.0");
  const auto named = support::DrawnLabel("4 lords named you as their recommender.");
  EXPECT_EQ(named.at("font_size"), "25.0");
  EXPECT_LE(std::stof(named.at("width")), 540);
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  const auto gold = std::ranges::find_if(nodes, [](const support::DrawnNode& node) {
    // The order of these conditions matters: the role is read only from frames, and the caption
    // only from icons.
    return node.find("kind")->second == "frame" && node.find("role")->second == "icon" &&
           node.find("caption")->second == "Gold";
  });
  ASSERT_NE(gold, nodes.end());
  EXPECT_EQ(gold->find("scale_x")->second, "1.100");
}

TEST_F(FriendViewTest, ARefusedReferralTabLeavesThePageThatShowsWorking) {
  server.Break("auth.recommendrewardinfo", Fault::Refuse("The heralds are away."));
  OpenFriends();
  player.Tap("Referrals");
  player.WaitFor("The heralds are away.");
  player.WaitUntilGone("The heralds are away.");
  player.Settle();
  // The refusal concerns the referral request alone, so the page that was showing must still take
  // a tap and answer it.
  player.Tap("Add friend");
  player.WaitFor("Suggested lords");
}

TEST_F(FriendViewTest, AnInvitationWithoutFriendsOffersOnlyTheWayOut) {
  // The switch has to be on before the window opens for the invitation to be offered.
  Game().config.setting.event_switch.enable_facebook = true;
  java.SetOutcome("FacebookFriend_invitable", "fail");
  OpenFriends();
  player.Tap("Invite");
  player.Tap("Invite friends");
  player.WaitFor("No friends of yours can be invited.");
  EXPECT_FALSE(SvWaitWindowGlobal::Get()->IsOn());
  EXPECT_FALSE(player.Sees("OK"));
  player.PressBack();
  player.WaitUntilGone("No friends of yours can be invited.");
  // Going back closes only the invitation; the tab beneath it is still there.
  EXPECT_TRUE(player.Sees("Claim"));
}

TEST_F(FriendViewTest, MarkedFriendsAreInvitedAndAFailedMessageKeepsTheMarks) {
  Game().config.setting.event_switch.enable_facebook = true;
  OpenFriends();
  player.Tap("Invite");
  player.Tap("Invite friends");
  player.WaitFor("Noor");
  player.Tap("OK");  // Nobody is marked.
  player.Settle();
  // OK without a marked friend must not reach the app at all. This also keeps the count at the end
  // to the two real attempts.
  EXPECT_TRUE(java.Calls("SendMessageFriend").empty());

  player.Tap("Noor");
  player.Settle();
  player.Screenshot("friends-invite");
  // The mark stands over the middle of the friend's picture, 95 above the name under it.
  const std::vector<support::DrawnNode> marks =
      support::DrawnFrames("Card_Common:20:1", {.match = support::SourceMatch::Prefix});
  const support::DrawnNode name = support::DrawnLabel("Noor");
  ASSERT_FALSE(marks.empty());
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(std::stof(marks.front().at("x")), std::stof(name.at("x")));
  // y grows downwards, so the name's y is the larger and the mark lies 95 above it.
  EXPECT_EQ(std::stof(name.at("y")) - std::stof(marks.front().at("y")), 95);
  java.SetOutcome("SendMessageFriend", "fail");
  player.Tap("OK");
  player.WaitFor("The invitation could not be sent.");
  player.WaitUntilGone("The invitation could not be sent.");
  java.SetOutcome("SendMessageFriend", "");
  // Noor is not tapped again, so this second attempt can only reach her if the failed one kept her
  // mark.
  player.Tap("OK");
  player.WaitFor("Your invitation was sent.");
  // Two calls with the same id: the one that failed and the one that was sent.
  EXPECT_THAT(java.Calls("SendMessageFriend"),
              ElementsAre(HasSubstr("[social-Noor]"), HasSubstr("[social-Noor]")));
}

}  // namespace
