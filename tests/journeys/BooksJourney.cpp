// The hero books, from the menu bar and the sub menu: a master book's reward claimed and stamped.
#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "support/Journey.h"

namespace {

using standins::Account;

class BooksJourney : public support::Journey {
 protected:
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
  EXPECT_EQ(player.FindAll("Stamp").size(), 1u);
  EXPECT_FALSE(Game().lord().alert.has_completed_master_wiki);

  player.Tap("100%");
  player.WaitFor("Master of Petra");
  EXPECT_EQ(server.Last<MsgHeroMastersingleRequest>().master_id, "BEAD04");
  player.Settle();
  player.Screenshot("books-master-bead");

  const int tomes = Items("EXP_TOME");
  player.Tap("Receive");
  player.WaitFor("Sent to your gift box.");
  player.Screenshot("books-master-reward");
  player.WaitUntilGone("Sent to your gift box.");
  player.WaitUntilGone("Master of Petra");
  player.Wait(2s);
  EXPECT_EQ(server.Count("hero.masterreward"), 1);
  EXPECT_EQ(Items("EXP_TOME"), tomes + 3);
  EXPECT_EQ(player.FindAll("Stamp").size(), 2u);
  // The beads that the claim opened are under way, as far as their heroes have come.
  EXPECT_FALSE(player.Sees("100%"));
  EXPECT_TRUE(player.Sees("90%"));
  EXPECT_TRUE(player.Sees("80%"));
  player.Screenshot("books-master-stamped");

  player.PressBack();
  player.WaitUntilGone("Hero Mastery");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

}  // namespace
