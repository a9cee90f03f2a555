#include "menu/PictureBookView.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

using PictureBookViewTest = support::Stage;

TEST_F(PictureBookViewTest, EachCollectionOffersWhatItsProgressAllows) {
  Open<PictureBookView>(&scene(), 10);
  player.Settle();
  EXPECT_FALSE(player.Sees("Reward"));  // Every card, and no collection.
  const struct {
    const char* tab;
    const char* title;
    const char* offered;
  } cases[] = {{"Rare", "Sworn Blades", "Rewards"},   // Complete.
               {"Common", "Common Folk", "Explain"},  // Under way.
               {"Epic", "Heroes of Song", "Stamp"},   // Rewarded.
               {"Outlaw III", "The Silent", "Explain"}};
  for (const auto& [tab, title, offered] : cases) {
    SCOPED_TRACE(tab);
    player.Tap(tab);
    player.Settle();
    EXPECT_TRUE(player.Sees(title));
    EXPECT_TRUE(player.Sees(offered));
  }
  // The open tab's button goes back to every card.
  player.Tap("Outlaw III");
  player.Settle();
  EXPECT_FALSE(player.Sees("The Silent"));
}

TEST_F(PictureBookViewTest, ARefusedClaimClosesTheBook) {
  server.Break("hero.wikireward", Fault::Refuse("The scribes are away."));
  Open<PictureBookView>(&scene(), 10);
  player.Settle();
  player.Tap("Rare");
  player.Settle();
  player.Tap("Rewards");
  player.WaitUntil("the book closes", [&] { return open_windows() == 0; });
}

}  // namespace
