// Friends, from the sub menu: points sent and the row counting down to the next sending, a lord
// found by name and asked, requests accepted and declined, a friend removed, a box opened with
// friend points, a referral reward claimed and a recommender named.
#include <gmock/gmock.h>

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "messages/AuthMessages.h"
#include "messages/FriendMessages.h"
#include "standins/server/World.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Mail.h"
#include "support/Journey.h"

namespace {

using standins::Account;

// Walks a lord through the friends' pages and checks each step by the words on the screen and by
// the request the server last received or the lord that Game() holds. OpenFriends() leads from the
// city to a page of the sub menu; the legion's test finds its own way, as it visits the legion's
// window first. A notice is often waited for and then waited away before the next step, so that a
// later wait for the same words cannot be met by the old notice.
class FriendsJourney : public support::Journey {
 protected:
  // The page's text is what tells that the entry has opened, so the two arguments belong together:
  // another entry needs a text of its own page, as "Points" does with "Friend points".
  void OpenFriends(std::string_view entry = "Friends", std::string_view page = "Add a friend") {
    EnterCity();
    player.Tap("Menu");
    player.Tap(entry);
    player.WaitFor(page);
    player.Settle();
  }
};

TEST_F(FriendsJourney, PointsAreSentAndAFriendIsFoundAndAsked) {
  OpenFriends();
  player.Screenshot("friends-list");
  EXPECT_TRUE(player.Sees("3 / 30"));
  // Each friend was last seen some time ago, told as one number and its unit's letter, whatever
  // the unit.
  {
    Account account = server.account();
    const auto& members = account.State<standins::Battlefield>().members;
    // The legion's books come first and the world's record of the lord is used only for one who is
    // not a member. The order matters for a friend who is in both, whose row must show the
    // legion's time.
    const auto away = [&](std::string_view id) {
      const auto member = std::ranges::find(members, id, &MsgLegionMember::id);
      return member != members.end()
                 ? member->last_login_ago
                 : account.State<standins::World>().LordOf(id).lord.last_login_ago;
    };
    for (const auto& [id, name] :
         {std::pair{"lord-aldwyn", "Aldwyn"}, std::pair{"lord-mira", "Mira"},
          std::pair{"lord-brannoc", "Brannoc"}}) {
      // The expected words come from the same text table and formatter as the game's, so this
      // alone would not notice a wrong format. The pattern below does: "Last seen 3h ago" matches
      // as a whole, "Last seen 3h 20m ago" does not.
      const std::string seen =
          XeLocalizedString("LAST_LOGIN", text_table::kFriend) + " " +
          SARVOTH::MathUtil::retDHMS2_inTime2(away(id), {.words = true, .ago = true});
      EXPECT_THAT(seen, testing::MatchesRegex("Last seen [0-9]+[a-z] ago"));
      EXPECT_TRUE(player.SeesOnRowOf(seen, name)) << seen;
    }
  }
  const int points = Game().lord().sarvoth_point;

  player.TapBeside("Send points\n   QP +10", "Aldwyn");
  player.WaitFor("Points sent.");
  EXPECT_EQ(server.Last<MsgFriendExchangeRequest>().friend_id, "lord-aldwyn");
  player.Screenshot("friends-sent");
  player.WaitUntilGone("Points sent.");
  player.Settle();
  EXPECT_EQ(Game().lord().sarvoth_point, points + 10);
  // Aldwyn now waits as Mira does, and Mira's wait ends first: the list is asked for again.
  EXPECT_EQ(player.FindAll("Wait").size(), 2u);
  // The count is taken before the clock moves, and the wait asks only for more than that, so it
  // holds however many lists were fetched earlier.
  const int lists = server.Count("friend.list");
  // Two hours and a second outlast Mira's wait but not Aldwyn's, which began just now; of the two
  // "Wait" buttons one is left.
  clock.Advance(2h + 1s);
  player.WaitUntil("the list asked again", [&] { return server.Count("friend.list") > lists; });
  player.Settle();
  EXPECT_EQ(player.FindAll("Wait").size(), 1u);

  player.Tap("Add friend");
  player.WaitFor("Suggested lords");
  player.Settle();
  player.Screenshot("friends-search");
  player.Tap("Name field");
  player.Type("wulf");
  player.PressEnter();
  player.Settle();
  player.Tap("Search");
  player.WaitFor("Search results");
  player.Settle();
  EXPECT_EQ(server.Last<MsgFriendSearchRequest>().user_id, "wulf");
  EXPECT_TRUE(player.Sees("Wulfric"));
  // Garrick's name lacks the typed letters, so his absence shows that the search has narrowed the
  // list.
  EXPECT_FALSE(player.Sees("Garrick"));
  player.TapBeside("Add", "Wulfric");
  player.WaitFor("Your request was sent.");
  EXPECT_EQ(server.Last<MsgFriendApplyRequest>().target_lord_id, "lord-wulfric");
  player.WaitUntilGone("Your request was sent.");
  player.Settle();
  EXPECT_TRUE(player.Sees("Requested"));
  player.Screenshot("friends-asked");
  // The back key closes the search alone, and the friends' page is there beneath it.
  player.PressBack();
  player.WaitUntilGone("Search results");
  EXPECT_TRUE(player.Sees("Add a friend"));
}

TEST_F(FriendsJourney, RequestsAreAnsweredAndAFriendRemoved) {
  OpenFriends();
  player.Tap("Requests");
  player.WaitFor("These lords would like to be your friends.");
  player.Settle();
  player.Screenshot("friends-requests");
  player.TapBeside("Accept", "Tomas");
  player.WaitFor("Accept Tomas as a friend?");
  player.Tap("OK");
  player.WaitFor("You are friends now.");
  player.WaitUntilGone("You are friends now.");
  player.Settle();
  player.TapBeside("Decline", "Isolde");
  player.Tap("OK");
  player.WaitFor("The request was declined.");
  player.WaitUntilGone("The request was declined.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Isolde"));
  // Edit() changes nothing here; it lends the account so that its mailbox can be read.
  server.Edit([](Account& account) {
    EXPECT_EQ(account.State<standins::Mailbox>().exchange_count, 3);  // Untouched by answers.
  });

  player.Tap("My friends");
  player.WaitFor("Tomas");
  player.Settle();
  // The list began at 3: Tomas, accepted, makes 4, and Isolde, declined, adds nothing.
  EXPECT_TRUE(player.Sees("4 / 30"));
  player.TapBeside("Remove friend", "Brannoc");
  player.WaitFor("Remove this lord from your friends?");
  player.Tap("OK");
  player.WaitFor("The friend was removed.");
  EXPECT_EQ(server.Last<MsgFriendBreakRequest>().friend_id, "lord-brannoc");
  player.WaitUntilGone("The friend was removed.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Brannoc"));
}

TEST_F(FriendsJourney, ABoxIsOpenedAndAReferralRewardClaimed) {
  OpenFriends("Points", "Friend points");
  // The points' page opens without fetching the friends, so a list request here would mean that
  // the wrong page was loaded first.
  EXPECT_EQ(server.Count("friend.list"), 0);
  player.Screenshot("friends-points");
  const int points = Game().lord().sarvoth_point;
  player.Tap("Open a box");
  player.WaitFor("Received!");
  player.Screenshot("friends-box");
  EXPECT_EQ(server.Last<MsgFriendQppickRequest>().pick_count, 1);
  player.WaitUntilGone("Received!");
  player.Settle();
  // One box costs 100 points, measured from the count read before the tap.
  EXPECT_EQ(Game().lord().sarvoth_point, points - 100);
  EXPECT_TRUE(player.Sees("Box 40/100"));

  player.Tap("Referrals");
  player.WaitFor("4 lords named you as their recommender.");
  player.Settle();
  player.Screenshot("friends-referrals");
  // Thresholds 1, 3 and 5 are met to 4: the first can be claimed, then the second.
  player.Tap("Claim");
  player.WaitFor("The reward was sent to your gift box.");
  // The index sent is the reward's threshold and not its position in the list, which the second
  // claim makes plain: it sends 3, not 2.
  EXPECT_EQ(server.Last<MsgAuthRecommendrewardreceiveRequest>().reward_index, 1);
  player.WaitUntilGone("The reward was sent to your gift box.");
  player.Settle();
  EXPECT_TRUE(player.Sees("Claimed"));
  // The same caption must now reach the second reward, though the first one's "Claimed" begins
  // with the same letters.
  player.Tap("Claim");
  player.WaitFor("The reward was sent to your gift box.");
  EXPECT_EQ(server.Last<MsgAuthRecommendrewardreceiveRequest>().reward_index, 3);
  player.WaitUntilGone("The reward was sent to your gift box.");
  player.Settle();
  // The alert goes out once both rewards within reach are claimed; the one at 5 lords, with only 4
  // counted, does not keep it lit.
  EXPECT_FALSE(Game().lord().alert.has_recommended_reward);

  player.Tap("Name your recommender");
  player.WaitFor("Name the lord who brought you to the realm. Both of you earn rewards.");
  player.Tap("Name field");
  player.Type("Aldwyn");
  player.PressEnter();
  player.Settle();
  player.Screenshot("friends-recommender");
  player.Tap("OK");
  player.WaitFor("Your recommender was named.");
  EXPECT_EQ(server.Last<MsgAuthRecommenderRequest>().lord_name, "Aldwyn");
  // The first OK sent the name; this one closes the notice that answered it.
  player.Tap("OK");
  player.Settle();
  EXPECT_TRUE(Game().lord().has_recommender);
}

// A friend of the player's legion is as its books have him: the legion's window for its member and
// the friends' list show one legion and one last sight of him.
TEST_F(FriendsJourney, AFriendOfTheLegionIsSeenAsTheLegionsListHasHim) {
  MsgLegionMember mira;
  server.Edit([&](Account& account) {
    const auto& members = account.State<standins::Battlefield>().members;
    // The member is copied out, so that his record can still be read after Edit() returns. He must
    // be in the list, as the result of the search is used unchecked.
    mira = *std::ranges::find(members, "lord-mira", &MsgLegionMember::id);
  });
  EnterCity();
  player.Tap("Legion");
  player.WaitFor("My Legion");
  player.Settle();
  player.Drag({360, 1000}, {360, 500});
  player.WaitFor("Mira");
  player.TapBeside("Manage", "Mira");
  player.WaitFor("Manage Member");
  player.Settle();
  // Built once from the legion's record and then looked for in both windows, so a friends' list
  // that took his time from elsewhere would fail if the two times read differently.
  const std::string seen =
      XeLocalizedString("LAST_LOGIN", text_table::kFriend) + " " +
      SARVOTH::MathUtil::retDHMS2_inTime2(mira.last_login_ago, {.words = true, .ago = true});
  EXPECT_TRUE(player.Sees(seen));
  player.Screenshot("friends-legion-member-seen");
  // The two windows lie one upon the other and each takes its own press. Waiting for the first to
  // go keeps the second press from falling on a window that is still closing.
  player.PressBack();
  player.WaitUntilGone("Manage Member");
  player.PressBack();
  player.WaitUntilGone("My Legion");

  player.Tap("Menu");
  player.Tap("Friends");
  player.WaitFor("Add a friend");
  player.Settle();
  player.Screenshot("friends-legion-friend-seen");
  EXPECT_TRUE(player.SeesOnRowOf(seen, "Mira"));
  // The legion's name on the friend's row must also be the one in the member's record.
  EXPECT_TRUE(player.SeesOnRowOf(mira.family_name, "Mira"));
}

}  // namespace
