// The tavern's visitors as a lord plays them: a ticket draws a hero, gold raises a visitor's rank,
// and a visitor that leaves takes its offers along.
#include <cmath>
#include <optional>

#include "Common/Models/GameController.h"
#include "messages/LegionMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;

// Expects the tavern to be open already. It returns only once Tolmero is listed, because both
// tests tap that name next.
void OpenVisitors(support::Player& player) {
  player.Tap("Visitors");
  player.WaitFor("Tolmero");
}

TEST_F(CityJourney, AnInvestmentRaisesAVisitorsRankAndATicketDrawsAHero) {
  // The short screen comes last, so everything after the loop runs at 720 by 1080, with the tavern
  // left open by the final back press.
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Tavern");
    OpenVisitors(player);
    player.Screenshot("tavern-visitors-" + std::to_string(height));
    player.PressBack();
  }
  OpenVisitors(player);
  player.Tap("Tolmero");
  player.WaitFor("See all");
  player.Screenshot("tavern-visitor");
  player.Tap("Invest");
  player.WaitFor("A coffer");
  player.Screenshot("tavern-invest");
  player.TapBeside("Invest", "A coffer");
  player.WaitFor("Invest 18000 gold");
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgLegionInvestRequest>().option_id, "3");
  player.WaitFor("points invested");
  player.TapAt({360, 640});
  player.PressBack();
  player.WaitFor("risen in rank");
  player.Screenshot("tavern-visitor-rank-up");
  // The new letter stands 100 below the panel's top and the text 350, a line of it centred 90
  // above that.
  std::optional<float> letter_y;
  // The rank reached isn't known here, so every letter is tried, and only one centred within 5 of
  // x 360 counts. Letters elsewhere in the window are skipped, and with no match letter_y stays
  // empty and the assertion below stops the test.
  for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
    for (const auto& seen : player.FindAll(letter)) {
      if (std::abs(seen.bounds.Center().x - 360) < 5) letter_y = seen.bounds.Center().y;
    }
  }
  ASSERT_TRUE(letter_y);
  EXPECT_NEAR(player.Find("risen in rank")->bounds.Center().y, *letter_y + 160, 2);
  player.TapAt({360, 640});
  EXPECT_TRUE(player.Sees("Ravenna"));

  // Read before the draw, since the count is compared with one less afterwards.
  const int tickets = Game().lord().ticket_tolmero;
  player.Tap("Recruit 1");
  EXPECT_EQ(server.Last<MsgLegionUseticketRequest>().use_count, 1);
  LeaveTheDrawnHero();
  player.WaitFor("Recruit 1");
  EXPECT_EQ(Game().lord().ticket_tolmero, tickets - 1);
  player.Tap("See all");
  player.WaitFor("Tobin");
  player.Tap("OK");
  player.PressBack();
  player.WaitFor("Tolmero");
  player.Tap("Close");
}

TEST_F(CityJourney, AVisitorWhoLeavesTakesItsOffersAndTheListIsAskedForAgain) {
  player.OpenBuilding("Tavern");
  OpenVisitors(player);
  EXPECT_TRUE(player.Sees("Gone"));
  EXPECT_TRUE(player.Sees("Always here"));
  player.Tap("Tolmero");
  player.WaitFor("See all");
  clock.Advance(2h);
  player.Settle();
  player.Tap("Recruit 1");  // Grey now.
  EXPECT_EQ(server.Count("legion.useticket"), 0);
  player.PressBack();
  player.WaitFor("Tolmero");
  player.Settle();
  // The first request came from opening the list, the second from going back to it after Tolmero's
  // time ran out.
  EXPECT_EQ(server.Count("legion.visitor"), 2);

  // The refusal is set before the list is opened once more, so no earlier answer may fill it.
  server.Break("legion.visitor", Fault::Refuse("The tavern is closed."));
  player.PressBack();
  player.Tap("Visitors");
  player.WaitUntilGone("The tavern is closed.");
  EXPECT_FALSE(player.Sees("Tolmero"));
}

}  // namespace
