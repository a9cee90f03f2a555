// The trading shop as its lord plays it: a trade, a piece of equipment broken up, and the tax rate
// changed, which then waits a day.
#include "Common/Models/GameController.h"
#include "Common/Util/StringFormat.h"
#include "messages/BuildingMessages.h"
#include "support/CityJourney.h"

namespace {

class TradingShopJourney : public support::CityJourney {
 protected:
  void OpenShop() {
    player.OpenBuilding("Assembly");
    player.Tap("Trading");
    player.WaitFor("Trading Shop");
  }
};

TEST_F(TradingShopJourney, ATradeADismantlingAndATaxChangeWithItsCoolDown) {
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    OpenShop();
    player.Screenshot(StringFormat("trading-%d", height));
    player.Tap("Close");
  }
  OpenShop();
  EXPECT_TRUE(player.Sees("Silk for Gold"));
  const int gold = server.account().lord.gold;
  player.TapBeside("Trade", "Silk for Gold");
  player.Tap("OK");
  EXPECT_EQ(server.Count("building.trade"), 1);
  player.Screenshot("trading-reward");
  player.WaitUntilGone("Silk for Gold");
  EXPECT_EQ(server.account().lord.gold, gold + 3000);
  player.Wait(4s);

  player.Tap("Dismantle");
  player.WaitFor("Rusty Sword");
  player.Screenshot("trading-dismantle");
  const auto helm = player.Find("Knight's Helm");
  const auto shield = player.Find("Oak Shield");
  const auto sword = player.Find("Rusty Sword");
  ASSERT_TRUE(helm && shield && sword);
  EXPECT_LT(helm->bounds.y, shield->bounds.y);
  EXPECT_LT(shield->bounds.y, sword->bounds.y);
  player.TapBeside("Dismantle", "Rusty Sword");
  player.Tap("OK");
  EXPECT_EQ(server.Count("building.dismantle"), 1);
  player.Wait(4s);
  player.WaitUntilGone("Rusty Sword");

  player.Tap("Tax");
  player.WaitFor("Change Tax");
  player.Tap("0%");
  player.Screenshot("trading-tax");
  player.Tap("Change Tax");
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgBuildingTaxchangeRequest>().tax_rate_id, "TAX_1");
  player.WaitFor("Can be changed in");
  EXPECT_FALSE(player.Sees("Change Tax"));
  player.Screenshot("trading-tax-changed");
  player.Tap("Close");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

// A trade that does not get through leaves the shop open where it was, after the network failure
// popup, and can be tried again.
TEST_F(TradingShopJourney, AFailedTradeLeavesTheShopOpenToTryAgain) {
  OpenShop();
  server.Break("building.trade", standins::Fault::Drop());
  player.TapBeside("Trade", "Silk for Gold");
  player.Tap("OK");
  player.WaitFor("Please try again.");
  EXPECT_FALSE(player.Sees("Returning to the title screen."));
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("Silk for Gold"));
  const int gold = server.account().lord.gold;
  player.TapBeside("Trade", "Silk for Gold");
  player.Tap("OK");
  player.WaitUntilGone("Silk for Gold");
  EXPECT_EQ(server.account().lord.gold, gold + 3000);
}

}  // namespace
