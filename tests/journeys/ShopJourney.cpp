// The shop from the menu bar: draws, packages, runes bought in the store and the chaos shop.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Common/Models/GameController.h"
#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/services/ChaosCube.h"
#include "standins/server/services/Greetings.h"
#include "standins/server/services/Mail.h"
#include "standins/server/services/Roulette.h"
#include "standins/server/services/Shop.h"
#include "support/Journey.h"

namespace {

using standins::Account;
using standins::ChaosCubes;
using standins::Shop;

class ShopJourney : public support::Journey {
 protected:
  void OpenShop() {
    EnterCity();
    player.Tap("Shop");
    player.WaitFor("Tavern Recruits");
  }

  void WaitForDeliveries(int count) {
    player.WaitUntil("the delivery", [&] { return server.Count("item.delivery") == count; });
    player.Settle();
  }
};

TEST_F(ShopJourney, RunesAreBoughtInTheStoreAndCreditedByTheDelivery) {
  server.Edit([](Account& account) { account.lord.vip_point = 1500; });
  OpenShop();
  java.SetOutcome("iabPurchase", "pay");  // The store's answer outlives a test.
  player.Tap("Runes");
  player.WaitFor("500");
  player.Screenshot("shop-runes");
  // Each bonus is what a pack holds over the smallest's rate: the smallest shows none, the sale of
  // the 1100 pack (1320) shows 32% over its 1000.
  for (const auto& [amount, bonus] : {std::pair{"3450", "(+15%)"}, std::pair{"1320", "(+32%)"}}) {
    EXPECT_LT(
        std::abs(player.Find(bonus)->bounds.Center().y - player.Find(amount)->bounds.Center().y),
        70)
        << bonus;
  }
  EXPECT_FALSE(player.Sees("(+10%)"));
  EXPECT_FALSE(player.Sees("(+0%)"));
  const int runes = Game().lord().rune;

  player.TapBeside("Buy", "500");
  player.WaitFor("Link account");  // A guest is told to link the account first.
  player.Screenshot("shop-rune-confirmation");
  player.Tap("OK");
  WaitForDeliveries(1);
  EXPECT_EQ(server.Last<MsgItemCheckbuyRequest>().cash_item_id, "RUNE_500");
  EXPECT_THAT(java.Calls("iabPurchase"), testing::ElementsAre("iabPurchase(sarvoth.RUNE_500)"));
  EXPECT_EQ(Game().lord().rune, runes + 500);
  player.Screenshot("shop-rune-reward");
  player.TapAt({360, 640});
  player.WaitFor("VIP 2 reached!");
  player.TapAt({360, 640});
  player.WaitUntilGone("VIP 2 reached!");
  player.Settle();

  // A purchase that the store cancels is not delivered.
  java.SetOutcome("iabPurchase", "cancel");
  player.TapBeside("Buy", "500");
  player.Tap("OK");
  player.WaitFor("The purchase did not go through.");
  player.Screenshot("shop-rune-failed");
  player.Tap("OK");
  player.Settle();
  EXPECT_EQ(server.Count("item.delivery"), 1);
  EXPECT_EQ(Game().lord().rune, runes + 500);
  player.Tap("Close");
  player.WaitUntilGone("Chaos");
}

TEST_F(ShopJourney, AHeroIsDrawnAndAPackageBought) {
  OpenShop();
  const int heroes = static_cast<int>(Game().heroes().size());
  // Each price says what it is paid in: food for the tavern's recruits, runes for the rest.
  const int price_y = player.Find("5000")->bounds.Center().y;
  EXPECT_TRUE(std::ranges::any_of(player.FindAll("Food"), [&](const auto& icon) {
    return std::abs(icon.bounds.Center().y - price_y) < 20;
  }));
  player.Screenshot("shop-draws");
  player.TapBeside("5000", "Tavern Recruits");
  player.WaitUntil("the draw", [&] { return server.Count("hero.pick") == 1; });
  EXPECT_EQ(server.Last<MsgHeroPickRequest>().type_pick, "NORMAL");
  // Behind its door, the one hero revealed ends on its page, whose exit goes back to the shop.
  player.Wait(300ms);
  player.Screenshot("draw-door");
  player.WaitFor("Rename", kDrawFrames);
  player.Settle();
  player.Screenshot("draw-one-page");
  player.Tap("Close");
  player.WaitFor("Item", 1200);
  EXPECT_EQ(server.account().heroes.size(), heroes + 1u);
  player.Tap("Item");
  player.WaitFor("Traveller's Pack");
  player.Screenshot("shop-items");
  const int gold = Game().lord().gold;
  const size_t gifts = server.account().State<standins::Mailbox>().depos.size();
  player.TapBeside("Buy", "Traveller's Pack");
  player.WaitFor("You bought Traveller's Pack.");
  EXPECT_EQ(server.Last<MsgItemBuypackRequest>().type, "PACK_TRAVEL");
  player.Screenshot("shop-package-reward");
  // As the popup says, the pack's gold and potions wait in the gift box.
  EXPECT_TRUE(player.Sees("It waits in your gift box."));
  EXPECT_EQ(Game().lord().gold, gold);
  EXPECT_EQ(server.account().State<standins::Mailbox>().depos.size(), gifts + 2);
}

// On the tallest screen the reveal's night sky reaches both edges, behind the door and the page.
TEST_F(ShopJourney, TheRevealsSkyFillsATallScreen) {
  phone.SetScreenSize({720, 1440});
  OpenShop();
  player.TapBeside("5000", "Tavern Recruits");
  player.Wait(300ms);
  player.Screenshot("draw-door-1440");
  const engine::Rect sky = player.Find("card_door_bg:0:0")->bounds;
  EXPECT_LE(sky.y, 0);
  EXPECT_GE(sky.y + sky.height, 1440);
  player.WaitFor("Rename", kDrawFrames);
  player.Settle();
  player.Screenshot("draw-one-page-1440");
}

// A sale ends at one moment: its countdown starts again neither on a change of tab nor on a visit.
TEST_F(ShopJourney, ASalesCountdownGoesOnAcrossTabsAndVisits) {
  OpenShop();
  player.Tap("Runes");
  player.WaitFor("1320");
  player.WaitFor("1h59m");
  clock.Advance(10min);
  player.WaitFor("1h49m");
  player.Tap("Item");
  player.WaitFor("Traveller's Pack");
  player.Tap("Runes");
  player.WaitFor("1320");
  EXPECT_TRUE(player.Sees("1h49m"));
  EXPECT_FALSE(player.Sees("1h59m"));
  player.Tap("Close");
  player.WaitUntilGone("Chaos");
  player.Tap("Shop");
  player.WaitFor("Tavern Recruits");
  player.Tap("Runes");
  player.WaitFor("1320");
  EXPECT_TRUE(player.Sees("1h49m"));
  player.Screenshot("shop-sale-countdown");
}

// The royal draw offers three heroes; leaving asks first, and only the one chosen joins.
TEST_F(ShopJourney, OneHeroOfThreeIsChosen) {
  server.Edit([](Account& account) { account.Building("PALACE").level = 30; });
  phone.SetScreenSize({720, 1440});  // The tallest screen, on which the three stand furthest apart.
  OpenShop();
  const size_t heroes = server.account().heroes.size();
  player.TapBeside("1000", "Royal Summons");
  player.WaitFor("Choose a Hero", kDrawFrames);
  player.Settle();
  player.Screenshot("draw-choice");
  player.Tap("Close");
  player.WaitFor("If you leave now, no hero is chosen. Leave anyway?");
  player.Tap("Cancel");
  player.Settle();
  const auto selects = player.FindAll("Select");
  ASSERT_EQ(selects.size(), 3u);
  // Corvin's card stands on the lower left, the first offered above the other two.
  const auto lower_left = std::ranges::min(selects, {}, [](const auto& seen) {
    return seen.bounds.Center().x - seen.bounds.Center().y;
  });
  player.TapAt(lower_left.bounds.Center());
  player.Settle();
  player.Screenshot("draw-choice-selected");
  player.Tap("OK");
  player.WaitUntil("the choice", [&] { return server.Count("hero.select") == 1; });
  const auto chosen = server.Last<MsgHeroSelectRequest>();
  EXPECT_EQ(chosen.type_pick, "PREMIUM_PLATINUM");
  EXPECT_EQ(chosen.hero_id, "CORVIN");
  LeaveTheDrawnHero();
  player.WaitFor("Royal Summons");
  EXPECT_EQ(server.account().heroes.size(), heroes + 1);
  EXPECT_EQ(server.account().heroes.back().card_id, "CORVIN");
}

TEST_F(ShopJourney, TheChaosShopSellsForCrystals) {
  OpenShop();
  player.Tap("Chaos");
  player.WaitFor("Chaos Blade");
  player.Settle();
  EXPECT_TRUE(player.Sees("150"));
  player.Screenshot("shop-chaos");
  player.TapBeside("Buy", "Chaos Blade");
  player.WaitFor("Spend 120 chaos crystals on this?");
  player.Tap("OK");
  player.WaitUntil("the purchase", [&] { return server.Count("item.buychaos") == 1; });
  EXPECT_EQ(server.Last<MsgItemBuychaosRequest>().item_id, "CHAOS_BLADE");
  EXPECT_EQ(server.account().State<Shop>().chaos_crystals, 30);
  player.Screenshot("shop-chaos-reward");
}

TEST_F(ShopJourney, ACubeWhoseDiscountEndedIsOpenedAtTheUsualPrice) {
  server.Edit([](Account& account) {
    account.State<standins::Greetings>().chaos_cube_on_sale = true;
    account.State<ChaosCubes>().discount_ends = true;
  });
  EnterCity();
  player.Tap("Menu");
  player.Tap("Chaos");
  player.WaitFor("Chaos Cubes");
  player.Screenshot("cube-list");
  player.TapBeside("20", "Opening 2 at a discount");
  player.WaitFor("The discount has ended.");
  EXPECT_TRUE(server.Last<MsgItemChaoscubeRequest>().is_discount);
  player.Screenshot("cube-discount-gone");
  player.Tap("30");
  player.WaitUntil("the second opening", [&] { return server.Count("item.chaoscube") == 2; });
  EXPECT_FALSE(server.Last<MsgItemChaoscubeRequest>().is_discount);

  player.Wait(7s);
  EXPECT_FALSE(player.Sees("Gold +20000"));
  player.WaitFor("Gold +20000");
  player.Screenshot("cube-prizes");
  player.TapAt({360, 640});
  player.WaitFor("Chaos Cubes");

  // A grand prize of equipment shows the catalogue's card of it.
  const engine::Vec2 blade = player.Find("Chaos Blade")->bounds.Center();
  player.TapAt({blade.x, blade.y - 70});
  player.WaitUntil("the prize", [&] { return server.Count("hero.equipdata") == 1; });
  player.WaitFor("Drinks the light");
  player.Settle();
  EXPECT_EQ(server.Last<MsgHeroEquipdataRequest>().type_equip, "SWORD_LEG");
  player.Screenshot("cube-equipment-prize");
  player.Tap("OK");
  player.WaitUntilGone("Drinks the light");

  player.Tap("Winners");
  player.WaitFor("Latest Winners");
  EXPECT_TRUE(player.Sees("[Sea Lions]"));  // Isolde's legion, as the rankings have it.
  player.Screenshot("cube-winners");
  player.Tap("OK");
  player.WaitUntilGone("Latest Winners");
  player.Tap("Help");
  player.WaitFor("Grand prizes");
  player.Screenshot("cube-help");
}

TEST_F(ShopJourney, ASlotMachineStopsOnItsPrizeAndOnlyThenPaysIt) {
  EnterCity();
  player.Tap("Menu");
  player.Tap("Slots");
  player.WaitFor("Bronze Cryptex");
  player.Settle();
  EXPECT_TRUE(player.Sees("Free spins\nX 1"));
  player.Screenshot("slots-chooser");
  const int gold = Game().lord().gold;

  player.Tap("Free spins\nX 1");
  player.WaitFor("Free spins X1");
  player.Settle();
  player.Screenshot("slots-machine");
  player.Tap("Free");
  player.WaitUntil("the spin", [&] { return server.Count("building.roulette") == 1; });
  EXPECT_TRUE(server.Last<MsgBuildingRouletteRequest>().is_free_use);
  EXPECT_EQ(server.Last<MsgBuildingRouletteRequest>().roulette_id, "SLOT_BRONZE");
  player.Wait(3s);
  player.Screenshot("slots-spinning");
  EXPECT_EQ(Game().lord().gold, gold);  // The reels are still running.
  player.WaitFor("You won", 1200);
  EXPECT_EQ(Game().lord().gold, gold + 5000);
  player.Screenshot("slots-prize");

  player.Tap("Close");
  player.WaitUntil("the list again", [&] { return server.Count("building.roulettelist") == 2; });
  player.WaitFor("Charging");
  player.Screenshot("slots-chooser-after");
  player.PressBack();
  player.WaitUntilGone("Bronze Cryptex");
}

}  // namespace
