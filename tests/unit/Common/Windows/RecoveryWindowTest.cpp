/*
 * Runs the recovery window and the item list window against a test server, then checks what was
 * requested, what the player sees and how many windows remain. Each test first edits the account
 * or makes one call fail, and only then opens the window, so that the list is built from the
 * prepared state. The recovery tests follow using, buying and refusals through to the closing of
 * the popups; the item list tests ask the window itself for its result.
 */
#include "Common/Models/GameController.h"
#include "Common/Windows/ItemListWindow.h"
#include "Common/Windows/RecoveryWindow.h"
#include "messages/ItemMessages.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::Fault;

class RecoveryWindowTest : public support::Stage {
 protected:
  // Three more kinds of potion, enough for the list to scroll, and no horns.
  void StockUp() {
    server.Edit([](Account& account) {
      // With none left, the horn offers "Buy" where an item in stock offers "Use".
      account.Item("MORALE_HORN").count = 0;
      for (const char* name : {"Small Flask", "Large Flask", "Old Flask"}) {
        // A copy, so the potion itself stays as it was. Each flask gets a type of its own and so
        // counts as another kind.
        MsgItem flask = account.Item("AP_POTION");
        flask.type = flask.name = name;
        account.items.push_back(flask);
      }
    });
  }
  // The finger moves up by 840 - 380 = 460, which brings the lower rows into view.
  void ScrollDown() { player.Drag({300, 840}, {300, 380}); }
};

TEST_F(RecoveryWindowTest, UsingAPotionShowsThePopupAndClosesEverything) {
  SignIn();
  const int before = Game().lord().action_point;
  Open<RecoveryWindow>(&scene(), RecoveryKind::Both, 10);
  player.Screenshot("popup-recovery");
  player.TapBeside("Use", "Restores 30 action points.");
  player.Tap("OK");

  EXPECT_EQ(server.Last<MsgItemUseRequest>().type, "AP_POTION");
  EXPECT_EQ(Game().lord().action_point, before + 30);
  EXPECT_TRUE(player.Sees("has been used"));
  EXPECT_FALSE(player.Sees("Recovery"));
  player.Screenshot("popup-recovery-used");
  // Only the message about the used potion is left, as the recovery window has closed beneath it.
  EXPECT_EQ(open_windows(), 1);
  player.TapAt({360, 100});
  EXPECT_EQ(open_windows(), 0);
  EXPECT_EQ(Game().GetIsOpenCnt(), 0);
}

TEST_F(RecoveryWindowTest, ListsWhatItsKindAsksFor) {
  server.Edit([](Account& account) {
    MsgItem gone = account.Item("AP_POTION");
    gone.name = "Withdrawn";
    // Neither owned nor on sale, so it must not be listed, even though it is put first in the
    // account.
    gone.count = 0;
    gone.on_sale = false;
    account.items.insert(account.items.begin(), gone);
    account.Item("MORALE_HORN").is_useable = false;
  });
  Open<RecoveryWindow>(&scene(), RecoveryKind::ActionPoints, 10);
  EXPECT_TRUE(player.Sees("Vigour Potion"));
  EXPECT_FALSE(player.Sees("Withdrawn") || player.Sees("Rallying Horn"));
  player.Tap("OK");

  Open<RecoveryWindow>(&scene(), RecoveryKind::Morale, 10);
  EXPECT_TRUE(player.Sees("Rallying Horn"));
  // The horn is still listed, but as it is not useable its row has no "Use" button.
  EXPECT_FALSE(player.Sees("Vigour Potion") || player.Sees("Use"));
}

TEST_F(RecoveryWindowTest, BuyingShowsTheNewCountAtTheSameScrollPosition) {
  StockUp();
  SignIn();
  const int runes = Game().lord().rune;
  Open<RecoveryWindow>(&scene(), RecoveryKind::Both, 10);
  ScrollDown();
  ScrollDown();
  player.Tap("Buy");
  player.Tap("10 to buy");
  player.Screenshot("popup-buy");
  player.Tap("OK");
  EXPECT_EQ(server.Last<MsgItemBuyRequest>().amount, 10);
  // Ten horns at 20 runes each.
  EXPECT_EQ(Game().lord().rune, runes - 200);
  player.Screenshot("popup-bought");
  player.Tap("You bought Rallying Horn x 10.");

  // The horns started at 0, so ten bought make "x 10". Seeing that row without another drag shows
  // that the list kept its position.
  EXPECT_TRUE(player.SeesExactly("x 10"));
  EXPECT_FALSE(player.Sees("Buy"));
  EXPECT_EQ(Game().GetIsOpenCnt(), 1);
}

TEST_F(RecoveryWindowTest, ARefusedUseLeavesTheListScrollable) {
  StockUp();
  server.Break("item.use", Fault::Refuse("You are rested."));
  Open<RecoveryWindow>(&scene(), RecoveryKind::Both, 10);
  player.TapBeside("Use", "Vigour Potion");
  player.Tap("OK");
  player.Tap("You are rested.");
  // Once the refusal has been tapped away, the list must take drags again; the horn at its end
  // comes into view only if it does.
  ScrollDown();
  ScrollDown();
  EXPECT_TRUE(player.Sees("Rallying Horn"));
}

TEST_F(RecoveryWindowTest, ARefusedListClosesTheWindow) {
  server.Break("item.recoverlist", Fault::Refuse());
  Open<RecoveryWindow>(&scene(), RecoveryKind::Both, 10);
  // No tap was needed: without a list the window closes itself.
  EXPECT_EQ(open_windows(), 0);
}

using ItemListWindowTest = support::Stage;

TEST_F(ItemListWindowTest, ARefusedPurchaseCanBeLeftWithNothingBought) {
  MsgItem item;
  server.Edit([&](Account& account) {
    item = account.Item("AP_POTION");
    // With no runes the server refuses the purchase, which leads to the offer to buy some.
    account.lord.rune = 0;
  });
  // Kept beyond its closing, so that bought() can still be asked.
  auto& window = OpenAndKeep<ItemListWindow>(&scene(), item, 10);
  player.Tap("OK");
  player.TapAt({360, 640});  // The server's message.
  player.Tap("Buy Runes");
  player.WaitFor("Shop");
  player.PressBack();
  player.WaitUntilGone("Shop");
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(window.bought());
  // The item handed to the window keeps its count when the purchase fails.
  EXPECT_EQ(item.count, 5);
}

TEST_F(ItemListWindowTest, TheSealShopOnlyReturnsAQuantity) {
  MsgSoulshopItem seal;
  seal.item.name = "Legion Seal";
  for (const char* kind : {"GOLD", "RUNE"}) {
    seal.costs.emplace_back().type_cost = kind;
    seal.costs.back().need_count = 20;
  }
  const auto choose = [&](std::string id, std::initializer_list<const char*> taps) {
    seal.item.id = std::move(id);
    auto& window = OpenAndKeep<ItemListWindow>(&scene(), std::as_const(seal), 10);
    player.Screenshot("popup-seals");
    for (const char* tap : taps) player.Tap(tap);
    // Starts at -1, so a quantity that was never written differs from 0, the answer for a window
    // closed without a choice.
    int quantity = -1;
    EXPECT_EQ(window.LogicProc2(&quantity), 1);
    return quantity;
  };
  EXPECT_EQ(choose("SEAL_WAR", {"OK"}), 1);
  // "Close" gives 0 even after a quantity was picked, while OK with nothing picked gives 1.
  EXPECT_EQ(choose("SEAL_WAR", {"Donate 4", "Close"}), 0);
  EXPECT_EQ(choose("SEAL_GOLD", {"Donate 20", "OK"}), 20);
  // The window only reports the number; no purchase is sent from here.
  EXPECT_EQ(server.Count("item.buy"), 0);
}

}  // namespace
