/*
 * Drives the picture book through its tabs by tapping captions, and checks what each collection
 * offers, how the open tab is marked and what a refused reward does. The tests read the screen by
 * its texts, and turn to the record of drawn nodes where depth and drawing order matter. Progress
 * comes from the demo account, so the expected titles and offers change with it.
 */
#include "menu/PictureBookView.h"
#include "support/DrawnRecord.h"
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
  // The book stays open between cases, so each one also checks the change from the tab before.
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

// The open collection's tab is ringed by the marker, which lies under the tabs.
TEST_F(PictureBookViewTest, TheOpenTabIsRingedFromBeneath) {
  Open<PictureBookView>(&scene(), 10);
  player.Settle();
  player.Tap("Rare");
  player.Settle();
  const auto markers = support::DrawnFrames("Window_Common:93:6", {.shown_only = true});
  const auto tabs = support::DrawnFrames("Window_Common:93:1", {.shown_only = true});  // Rare.
  ASSERT_FALSE(markers.empty());
  ASSERT_FALSE(tabs.empty());
  const support::DrawnNode& marker = markers.front();
  const support::DrawnNode& tab = tabs.front();
  EXPECT_EQ(marker.at("z"), "5");
  EXPECT_EQ(marker.at("x"), tab.at("x"));
  EXPECT_EQ(marker.at("y"), tab.at("y"));
  // The record holds its values as text. The order is turned into a number first, since as text
  // "10" would come before "9".
  EXPECT_LT(std::stoi(marker.at("order")), std::stoi(tab.at("order")));
}

TEST_F(PictureBookViewTest, ARefusedClaimClosesTheBook) {
  server.Break("hero.wikireward", Fault::Refuse("The scribes are away."));
  Open<PictureBookView>(&scene(), 10);
  player.Settle();
  player.Tap("Rare");
  player.Settle();
  player.Tap("Rewards");
  // No tap follows the claim, so the refusal alone must bring the count to 0.
  player.WaitUntil("the book closes", [&] { return open_windows() == 0; });
}

}  // namespace
