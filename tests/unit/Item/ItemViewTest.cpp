/*
 * Drives the shop from the player's side: opening it on a tab, drawing heroes and equipment, and
 * trying to buy runes and packages. Account changes are made before SignIn and faults are set
 * before the request they should hit. Each test then looks at the messages on screen, the number
 * of open windows and the requests that reached the server. A count of 0 shows that the client
 * stopped the action by itself.
 */
#include "Common/Models/GameController.h"
#include "Item/ItemView.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "standins/server/services/Shop.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;
using standins::Shop;

class ItemViewTest : public support::Stage {
 protected:
  void OpenShop(ShopTab tab, ShopView view = ShopView::AllTabs) {
    Open<ItemView>(&scene(), tab, view, 10);
  }
};

// A list refused, or one that did not get through, closes the shop after its message; the lost one
// after the network failure popup, not on the way back to the title.
TEST_F(ItemViewTest, ARefusedOrLostListClosesTheShop) {
  SignIn();
  const struct {
    Fault fault;
    const char* told;
    const char* dismiss;  // What the player taps to close the message.
  } cases[] = {{Fault::Refuse("The shop is shut."), "The shop is shut.", "The shop is shut."},
               {Fault::Drop(), "The server could not be reached.", "OK"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.told);
    // The list is asked for as the shop opens, so the fault has to be in place first.
    server.Break("item.shop", one.fault);
    OpenShop(ShopTab::Pick);
    player.WaitFor(one.told);
    // The shop goes while its message is still up, so the message is dismissed only afterwards.
    player.WaitUntil("the shop to close", [&] { return open_windows() == 0; });
    EXPECT_FALSE(player.Sees("Returning to the title screen."));
    player.Tap(one.dismiss);
    player.WaitUntilGone(one.told);
  }
}

TEST_F(ItemViewTest, TheRuneTabAloneShowsTheVipBarAtOnceAndTheFullShopOnlyOnATab) {
  SignIn();
  OpenShop(ShopTab::Rune, ShopView::OneTab);
  EXPECT_TRUE(player.Sees("VIP 1"));
  EXPECT_FALSE(player.Sees("Draws"));
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);

  OpenShop(ShopTab::Rune);
  // The full shop opens on the rune tab without the VIP bar. It takes a tap on a tab, here away to
  // the draws and back, to bring the bar up.
  EXPECT_FALSE(player.Sees("VIP 1"));
  player.Tap("Draws");
  player.Tap("Runes");
  player.WaitFor("VIP 1");
  player.Tap("VIP");
  player.Tap("Details");
  player.WaitFor("Benefits");
  EXPECT_TRUE(player.Sees("Skip battles"));
  EXPECT_TRUE(player.Sees("VIP 4"));
  player.Screenshot("shop-vip-grades");
  // The back key closes the list of grades alone; the shop below it is still there to be closed by
  // its own button.
  player.PressBack();
  player.WaitUntilGone("Benefits");
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(ItemViewTest, RunesAreNotSoldWhileTheServerHasSwitchedThemOff) {
  // The switch belongs to the account's settings, which the client gets when it signs in, so it is
  // edited before that.
  server.Edit([](Account& account) { account.setting.event_switch.enable_shop_rune = false; });
  SignIn();
  OpenShop(ShopTab::Rune, ShopView::OneTab);
  EXPECT_TRUE(player.Sees("Closed"));
  EXPECT_FALSE(player.SeesExactly("Buy"));
  // A tap on the closed entry itself must open no purchase question and send no purchase check.
  player.TapBeside("Closed", "500");
  player.Settle();
  EXPECT_FALSE(player.Sees("Buy Runes"));
  EXPECT_EQ(server.Count("item.checkbuy"), 0);
}

TEST_F(ItemViewTest, WhatADrawOrAPackageLacksIsCaughtBeforeAsking) {
  server.Edit([](Account& account) {
    // The maximum is set to the number of heroes owned, so the roster is exactly full whatever the
    // account starts with.
    account.lord.heroes_count_max = static_cast<int>(account.heroes.size());
    account.lord.level = 9;
  });
  SignIn();
  OpenShop(ShopTab::Pick);
  player.TapBeside("5000", "Tavern Recruits");
  player.Settle();
  EXPECT_TRUE(player.Sees("There is no room for another hero."));
  EXPECT_EQ(server.Count("hero.pick"), 0);
  player.PressBack();
  player.WaitUntilGone("There is no room for another hero.");

  player.Tap("Item");
  player.TapBeside("Buy", "$9.99");
  player.WaitFor("Your level does not allow this package.");
  EXPECT_EQ(server.Count("item.checkbuy"), 0);
}

TEST_F(ItemViewTest, ARefusedDrawEndsTheShop) {
  SignIn();
  server.Break("hero.pick", Fault::Refuse("No heroes today."));
  OpenShop(ShopTab::Pick);
  player.TapBeside("5000", "Tavern Recruits");
  player.Tap("No heroes today.");
  EXPECT_EQ(open_windows(), 0);
}

// It zooms out as any window does, rather than vanishing in the frame of the answer.
TEST_F(ItemViewTest, ARefusedDrawPlaysTheShopsClosing) {
  SignIn();
  server.Break("hero.pick", Fault::Refuse("No heroes today."));
  // The window is kept because the frame callback reads its content even after it has closed.
  auto& shop = OpenAndKeep<ItemView>(&scene(), ShopTab::Pick, ShopView::AllTabs, 10);
  bool zooming_out = false;
  // The closing animation runs between the player's steps, so it is sampled in each frame. Waiting
  // for the draw request keeps the opening zoom from counting, and a scale strictly between 0 and
  // 1 excludes a window that stands still or is gone.
  EveryFrame([&] {
    const float scale = shop.content()->GetScale();
    const bool drawn = server.Count("hero.pick") > 0;
    zooming_out |= drawn && open_windows() > 0 && scale > 0 && scale < 1;
  });
  player.TapBeside("5000", "Tavern Recruits");
  player.Tap("No heroes today.");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(zooming_out);
}

TEST_F(ItemViewTest, AnEquipmentDrawShowsItsPopupBeforeItsScene) {
  SignIn();
  OpenShop(ShopTab::Pick);
  // Scrolls the list up, from 900 to 300, to reach the equipment draws below the hero ones.
  player.Drag({360, 900}, {360, 300});
  player.TapBeside("200", "Armoury Crates");
  player.WaitFor("The armoury delivers!");
  EXPECT_EQ(server.Last<MsgHeroPickRequest>().type_pick, "EQUIP");
  // The draw's answer has to bring the client's equipment count level with the server's.
  EXPECT_EQ(Game().lord().equip_count, server.account().lord.equip_count);
  player.Screenshot("shop-equipment-draw");
}

}  // namespace
