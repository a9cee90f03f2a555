// The roster of heroes from the menu bar, and the sale of heroes for friend points.
#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "support/Journey.h"

namespace {

class RosterJourney : public support::Journey {};

// An epic hero is sold after the grade warning; the points come with their popup, the hero goes.
TEST_F(RosterJourney, AnEpicHeroIsSoldForFriendPoints) {
  phone.SetScreenSize({720, 1280});
  EnterCity();
  const int points = Game().lord().sarvoth_point;
  player.Tap("Heroes");
  player.WaitFor("Dagna");
  player.Tap("Sell");
  player.WaitFor("Back");
  EXPECT_EQ(server.Count("hero.sellinfo"), 1);
  player.TapHeroCard("Dagna");
  player.Screenshot("roster-sale-chosen");
  player.Tap("Select");
  EXPECT_TRUE(player.Sees("Among them are heroes of a high grade!"));
  player.Screenshot("roster-sale-warning");
  player.Tap("OK");
  player.WaitFor("Friend points");
  player.Screenshot("roster-sale-points");
  EXPECT_EQ(server.Last<MsgHeroSell2Request>().ingredients.size(), 1u);
  EXPECT_EQ(Game().GetHeroCard("DAGNA"), nullptr);
  EXPECT_GT(Game().lord().sarvoth_point, points);
  player.WaitUntilGone("Friend points");
  player.Settle();
  EXPECT_FALSE(player.Sees("Dagna"));

  player.Tap("Back");
  player.WaitFor("Sell");
  player.PressBack();
  player.WaitUntilGone("Sell");
}

}  // namespace
