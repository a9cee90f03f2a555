/*
 * Works out expansion limits, payment checks and button places with plain calls, then plays the
 * two expansion windows through on a stage with a server behind it. The rule tests fill messages
 * and a lord by hand and need no scene. The window tests start signed in, open a window, tap by
 * visible text, and judge the outcome by the requests the server counted, the lord model and what
 * the windows report.
 */
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "Item/ExpandSelWindow.h"
#include "Item/ExpandWindow.h"
#include "messages/AuthMessages.h"
#include "support/Stage.h"

namespace {

using Kind = ExpandWindow::E_EXPAND_TYPE;
using Payment = ExpandWindow::Payment;

MsgExpandPair Pair(int current, int next) {
  MsgExpandPair pair;
  pair.current_expand.expand_amount = current;
  pair.next_expand.expand_amount = next;
  return pair;
}

TEST(ExpandRulesTest, ALimitIsItsBasePlusTheStepsBought) {
  LordModel lord;
  lord.heroes_count_max = 30;
  lord.equip_count_max = 70;
  lord.prison_cell_base_count = 3;
  struct Case {
    Kind kind;
    int now, after;
  };
  // The lord's hero and equipment maximums already hold the current step of 10, so the next step
  // adds only the difference: 30 + (15 - 10) = 35. The prison model holds the bare base, so the
  // whole step goes on top: 3 + 10 = 13, then 3 + 15 = 18. Elixir has no base, and its steps are
  // shown as percentages.
  for (const Case& c :
       {Case{Kind::Heroes, 30, 35}, Case{Kind::Bag, 70, 75}, Case{Kind::PalaceBag, 70, 75},
        Case{Kind::Prison, 13, 18}, Case{Kind::Elixir, 10, 15}}) {
    const auto values = ExpandWindow::GetValues(c.kind, Pair(10, 15), lord);
    EXPECT_EQ(values.now, c.now) << ExpandWindow::TypeExpand(c.kind);
    EXPECT_EQ(values.after, c.after) << ExpandWindow::TypeExpand(c.kind);
    EXPECT_EQ(values.percent, c.kind == Kind::Elixir);
  }
}

TEST(ExpandRulesTest, EachCostIsCheckedAgainstItsOwnCurrency) {
  LordModel lord;
  lord.rune = 10;
  lord.gold = 100;
  lord.food = 0;
  const auto step = [](const char* cost, int price) {
    MsgExpand expand;
    expand.type_cost = cost;
    expand.price = price;
    return expand;
  };
  // A price equal to the balance can still be paid: 10 of 10 runes passes and 11 does not.
  EXPECT_EQ(ExpandWindow::CheckPayment(step("RUNE", 10), lord), Payment::Affordable);
  EXPECT_EQ(ExpandWindow::CheckPayment(step("RUNE", 11), lord), Payment::ShortOfRunes);
  EXPECT_EQ(ExpandWindow::CheckPayment(step("GOLD", 101), lord), Payment::ShortOfGold);
  EXPECT_EQ(ExpandWindow::CheckPayment(step("FOOD", 1), lord), Payment::ShortOfFood);
  // A price of 0 does not let an unknown currency through; the type of cost has to be recognised
  // first.
  EXPECT_EQ(ExpandWindow::CheckPayment(step("CASH", 0), lord), Payment::UnknownCost);
}

TEST(ExpandRulesTest, ThePromptOffersWhatIsLeftToDo) {
  using K = ExpandSelWindow::Kind;
  struct Case {
    K kind;
    bool at_max;
    int go_on, expand;
  };
  // A 0 means that the button is left out. A lone button stands at 360, and a pair stands 160 to
  // either side of it, at 200 and 520.
  for (const Case& c : {Case{K::HeroesOrGoOn, true, 360, 0}, Case{K::BagOrGoOn, false, 200, 520},
                        Case{K::Heroes, true, 0, 0}, Case{K::Bag, false, 0, 360}}) {
    const auto layout = ExpandSelWindow::ButtonLayout(c.kind, c.at_max);
    EXPECT_EQ(layout.go_on, c.go_on);
    EXPECT_EQ(layout.expand, c.expand);
  }
}

class ExpandWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

TEST_F(ExpandWindowTest, APurchaseShowsTheFollowingStepAtOnce) {
  auto& window = OpenAndKeep<ExpandWindow>(&scene(), Kind::Bag, 10);
  // Copied before the purchase, because the answer raises the same field in the model.
  const int room = Game().lord().equip_count_max;
  EXPECT_TRUE(player.Sees("Equipment room : "));
  player.Screenshot("expand-bag");
  player.Tap("30");
  player.Tap("OK");
  player.WaitFor("There is room for more equipment.");
  EXPECT_EQ(server.Last<MsgAuthExpandRequest>().type_expand, "BAG_EXPAND");
  EXPECT_TRUE(window.bought());
  EXPECT_GT(Game().lord().equip_count_max, room);
  player.Tap("There is room for more equipment.");
  player.WaitUntilGone("There is room for more equipment.");
  EXPECT_TRUE(player.Sees("60"));  // The next step's price.
}

TEST_F(ExpandWindowTest, ShortOfRunesOpensTheRuneQuestionAndSendsNothing) {
  // SetUp has already signed in with the old balance, so the changed account reaches the client
  // only through the second SignIn.
  server.Edit([](standins::Account& account) { account.lord.rune = 0; });
  SignIn();
  OpenAndKeep<ExpandWindow>(&scene(), Kind::Bag, 10);
  player.Tap("Rune");
  player.Settle();
  EXPECT_EQ(server.Count("auth.expand"), 0);
}

TEST_F(ExpandWindowTest, AStepAtItsMaximumHasNothingToBuy) {
  // This changes the client's own pair, not the server's account, and has to happen before the
  // window opens and shows it.
  GetExpandPair("ELIXIR_EXPAND")->current_expand.is_max = true;
  OpenAndKeep<ExpandWindow>(&scene(), Kind::Elixir, 10);
  EXPECT_TRUE(player.Sees("This is as far as it goes."));
  EXPECT_FALSE(player.Sees("Rune"));

  GetExpandPair("HERO_EXPAND")->current_expand.is_max = true;
  // At the maximum the prompt can only let the player go on without expanding, and goes_on()
  // reports that choice.
  auto& prompt = OpenAndKeep<ExpandSelWindow>(&scene(), ExpandSelWindow::Kind::HeroesOrGoOn, 20);
  EXPECT_FALSE(player.SeesExactly("Expand"));
  player.Tap("Go ahead");
  player.WaitUntil("the prompt's end", [&] { return prompt.goes_on(); });
}

TEST_F(ExpandWindowTest, ThePromptHandsOverToTheExpansion) {
  auto& prompt = OpenAndKeep<ExpandSelWindow>(&scene(), ExpandSelWindow::Kind::Bag, 10);
  player.Screenshot("expand-prompt");
  player.Tap("Expand");
  player.WaitFor("Equipment room : ");
  player.Tap("Close");
  // Closing the expansion also ends the prompt that opened it, so no window may be left.
  player.WaitUntil("both ends", [&] { return open_windows() == 0; });
  EXPECT_FALSE(prompt.goes_on());
}

}  // namespace
