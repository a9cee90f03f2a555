// The hero books, from the menu bar and the sub menu: a master book's reward claimed and stamped.
#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "support/Journey.h"

namespace {

using standins::Account;

class BooksJourney : public support::Journey {
 protected:
  // Edit is used here only to read: the lambda copies the count out, so it has to have run by the
  // time Edit returns. This is the server's count, not the one that the client shows.
  int Items(const char* type) {
    int count = 0;
    server.Edit([&](Account& account) { count = account.Item(type).count; });
    return count;
  }
};

TEST_F(BooksJourney, AMasterBeadIsClaimedAndStamped) {
  EnterCity();
  player.Tap("Mastery");
  player.WaitFor("Hero Mastery");
  player.Settle();
  player.Screenshot("books-master");
  EXPECT_EQ(player.FindAll("Stamp").size(), 2u);
  EXPECT_FALSE(Game().lord().alert.has_completed_master_wiki);

  player.Tap("100%");
  player.WaitFor("Master of Varek");
  // Opening the bead's page is what sends this request, so it is checked before anything is
  // claimed.
  EXPECT_EQ(server.Last<MsgHeroMastersingleRequest>().master_id, "BEAD03");
  player.Settle();
  player.Screenshot("books-master-bead");

  // Read before the claim, since the check below is relative: an account that starts with 5 tomes
  // must end with 8.
  const int tomes = Items("EXP_TOME");
  player.Tap("Receive");
  player.WaitFor("Sent to your gift box.");
  player.Screenshot("books-master-reward");
  player.WaitUntilGone("Sent to your gift box.");
  player.WaitUntilGone("Master of Varek");
  player.Wait(2s);
  EXPECT_EQ(server.Count("hero.masterreward"), 1);
  EXPECT_EQ(Items("EXP_TOME"), tomes + 3);
  EXPECT_EQ(player.FindAll("Stamp").size(), 3u);
  // Has to come before the drag, which brings another bead at 100% into view.
  EXPECT_FALSE(player.Sees("100%"));
  // The bead that the claim opened lies further right, and its hero is past its goal already.
  player.Drag({600, 500}, {150, 500});
  player.Settle();
  EXPECT_TRUE(player.Sees("100%"));
  player.Screenshot("books-master-stamped");

  player.PressBack();
  player.WaitUntilGone("Hero Mastery");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(BooksJourney, ACompleteCollectionIsRewardedInThePictureBook) {
  EnterCity();
  player.Tap("Menu");
  player.Tap("Album");
  player.WaitFor("Picture Book");
  player.Settle();
  player.Screenshot("books-picture-book");

  player.Tap("Rare");
  player.Settle();
  EXPECT_TRUE(player.Sees("Sworn Blades"));
  EXPECT_TRUE(player.Sees("8"));
  player.Screenshot("books-picture-book-rare");
  // Taken from the client's own lord, so the later check shows that the reward reached the model
  // and not just the popup.
  const int gold = Game().lord().gold;
  player.Tap("Rewards");
  player.WaitFor("+8000 received");
  EXPECT_EQ(server.Last<MsgHeroWikirewardRequest>().wiki_id, "PICTORIAL_RARE");
  player.Screenshot("books-picture-book-reward");
  player.WaitUntilGone("+8000 received");
  player.Settle();
  EXPECT_FALSE(player.Sees("Rewards"));
  EXPECT_EQ(Game().lord().gold, gold + 8000);
  EXPECT_EQ(player.FindAll("Stamp").size(), 1u);

  player.Tap("Common");
  player.Settle();
  player.Tap("Explain");
  player.WaitFor("Register every common hero of the realm to earn this collection's reward.");
  player.Screenshot("books-picture-book-explained");
  player.WaitUntilGone("Register every common hero of the realm to earn this collection's reward.");

  // The open tab's button goes back to every card, and a card opens its hero's page.
  player.Tap("Common");
  player.Settle();
  EXPECT_FALSE(player.Sees("Common Folk"));
  player.Tap("👩‍🦱");  // Fenna.
  player.WaitFor("Hero Ratings");
  player.Screenshot("books-picture-book-hero");
}

// The apples' centres, ordered by x and then by y. The search goes name by name, so without the
// sort a golden apple at x 200 would follow a plain one at x 300. With it, two readings of the
// same tree compare equal, provided that both are taken after the tree has settled.
std::vector<engine::Vec2> ApplesSeenBy(const support::Player& player) {
  std::vector<engine::Vec2> apples;
  for (const char* name : {"Apple", "Golden apple"}) {
    for (const auto& apple : player.FindAll(name)) apples.push_back(apple.bounds.Center());
  }
  std::ranges::sort(apples, {}, [](engine::Vec2 p) { return std::pair(p.x, p.y); });
  return apples;
}

TEST_F(BooksJourney, AnAppleFallsFromTheTreeAndTheRestKeepTheirPlaces) {
  EnterCity();
  player.Tap("Menu");
  player.Tap("Orchard");
  player.WaitFor("Apple Tree");
  player.Settle();
  player.Screenshot("books-apple-tree");
  const std::vector<engine::Vec2> before = ApplesSeenBy(player);
  // An assertion that ends the test, because the next tap names the button by this count.
  ASSERT_EQ(before.size(), 7u);

  player.Tap("Shake for one apple (7)");
  player.WaitFor("Shake the tree for one apple, for 10 runes?");
  player.Screenshot("books-apple-tree-question");
  player.Tap("OK");
  player.WaitFor("Gold +5000");
  player.Screenshot("books-apple-tree-prize");
  EXPECT_EQ(server.Count("item.appletreeshake"), 1);
  EXPECT_EQ(ApplesSeenBy(player).size(), 6u);
  player.WaitUntilGone("Gold +5000");
  player.Settle();
  EXPECT_TRUE(player.Sees("6 apples left"));
  // Read with the prize gone and before other pages open over the tree, as the reference for the
  // reading after the restart.
  const std::vector<engine::Vec2> after = ApplesSeenBy(player);

  player.Tap("Prizes");
  player.WaitFor("Lv.1 Old Orchard Tree Prizes");
  player.Settle();
  player.Screenshot("books-apple-tree-prizes");
  EXPECT_EQ(player.FindAll(" gained!").size(), 2u);
  player.PressBack();
  player.Tap("Help");
  player.Settle();
  player.Screenshot("books-apple-tree-help");
  player.PressBack();

  // Quitting and entering again makes the tree be built anew, so equal places cannot be left over
  // from the window that was open.
  phone.Quit();
  EnterCity();
  player.Tap("Menu");
  player.Tap("Orchard");
  player.WaitFor("Apple Tree");
  player.Settle();
  EXPECT_EQ(ApplesSeenBy(player), after);

  player.Tap("Refresh");
  player.WaitFor("Renew the tree with new apples?");
  player.Tap("OK");
  player.Settle();
  EXPECT_EQ(server.Last<MsgItemAppletreechangeRequest>().is_free_change, true);
  // The old tree had 7 apples and then 6, so 8 can only be the new one's.
  EXPECT_TRUE(player.Sees("8 apples left"));
  player.Screenshot("books-apple-tree-renewed");
}

}  // namespace
