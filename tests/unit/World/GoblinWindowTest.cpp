#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Common/Models/GameController.h"
#include "World/GoblinWindow.h"
#include "standins/server/services/Goblin.h"
#include "support/Layout.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::GoblinPeddler;
using Params = std::vector<std::string>;

constexpr std::string_view kWornMark = "Window_Common:36:2";

class GoblinWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  GoblinWindow& OpenGoblin() {
    GoblinWindow& window = OpenAndKeep<GoblinWindow>(&scene(), "DUNGEON_1", 4, 10);
    player.WaitFor("Goblin Peddler");
    player.Settle();
    return window;
  }
  bool Closed() { return open_windows() == 0; }
  // The names of the equipment offered, from the top of the list down.
  std::vector<std::string> Offered() {
    std::vector<std::pair<float, std::string>> seen;
    for (const char* name : {"Goblin Cleaver", "Crown of Ash", "Whisper Blade"}) {
      if (const auto found = player.Find(name)) seen.emplace_back(found->bounds.y, name);
    }
    std::ranges::sort(seen);
    std::vector<std::string> names;
    for (const auto& [y, name] : seen) names.push_back(name);
    return names;
  }
};

TEST_F(GoblinWindowTest, AnExchangeIsLeftForTheExplorationToSend) {
  GoblinWindow& window = OpenGoblin();
  EXPECT_EQ(server.Last<MsgLandDungeontradelistRequest>().position, 4);
  player.Screenshot("goblin-exchange");
  player.TapBeside("Trade", "Silk for Tomes");
  player.WaitFor("Make this exchange?");
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return Closed(); });
  EXPECT_TRUE(window.deal_chosen());
  EXPECT_EQ(window.deal(), (Params{"TRADE", "GOBLIN_TRADE_1"}));
}

// The names under an offer's two pictures are written at one size: a long one takes a second line
// before it is made smaller.
TEST_F(GoblinWindowTest, TheNamesUnderTheOffersPicturesShareOneSize) {
  const support::LayoutWatch watch;
  OpenGoblin();
  const std::vector<support::LaidOutText> texts = watch.Texts();
  for (const std::string name : {"Bolt of Silk", "Tome of Deeds", "Evolution Stone", "Runes"}) {
    const auto text = std::ranges::find(texts, "text \"" + name + "\"",
                                        [](const auto& each) { return each.seen.name; });
    ASSERT_NE(text, texts.end()) << name;
    EXPECT_NEAR(text->size, 21, 0.5) << name;
  }
}

TEST_F(GoblinWindowTest, TheEquipmentIsAskedForOnceAndSortedOnTheNextVisit) {
  OpenGoblin();
  player.Tap("Dismantle");
  player.WaitFor("Equipment held:3");
  player.Screenshot("goblin-dismantle");
  EXPECT_EQ(Offered(), (Params{"Goblin Cleaver", "Crown of Ash", "Whisper Blade"}))
      << "the first list comes in the order sent";
  player.Tap("Exchange");
  player.WaitFor("Silk for Tomes");
  player.Tap("Dismantle");
  player.WaitFor("Equipment held:3");
  EXPECT_EQ(server.Count("land.dungeondismantlelist"), 1);
  EXPECT_EQ(Offered(), (Params{"Whisper Blade", "Goblin Cleaver", "Crown of Ash"}))
      << "by grade, and what a hero wears last";
}

// A piece to take apart shows the card that every list of equipment shows, so that a worn one is
// marked as worn before the player gives it away.
TEST_F(GoblinWindowTest, EachPieceOnOfferShowsItsCardAndAWornOneItsMark) {
  OpenGoblin();
  player.Tap("Dismantle");
  player.WaitFor("Equipment held:3");
  EXPECT_TRUE(player.SeesExactly("Smouldering Crown of Ash (Legend)"));
  EXPECT_TRUE(player.SeesExactly("INT  up:30 ,LEAD  up:18"));
  EXPECT_TRUE(player.SeesExactly("Troops +5% in a siege\nMorale recovers 10% faster"));
  std::vector<support::Seen> marks = support::Look();
  std::erase_if(marks, [](const support::Seen& seen) { return seen.source != kWornMark; });
  ASSERT_EQ(marks.size(), 1u);
  const auto crown = player.Find("Crown of Ash");
  const auto blade = player.Find("Whisper Blade");
  EXPECT_LT(std::abs(marks.front().bounds.y - crown->bounds.y),
            std::abs(marks.front().bounds.y - blade->bounds.y));
}

TEST_F(GoblinWindowTest, SuppliesNeedTheirGold) {
  GoblinWindow& window = OpenGoblin();
  player.Tap("Supply");
  player.WaitFor("Supplies for Gold");
  player.Screenshot("goblin-supply");
  const int gold = Game().lord().gold;
  Game().lord().gold = 7999;
  player.Tap("8000");
  player.WaitFor("enough gold");
  EXPECT_FALSE(player.Sees("30%"));
  player.WaitUntilGone("enough gold");
  Game().lord().gold = gold;
  player.Tap("8000");
  player.WaitFor("30%");
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return Closed(); });
  EXPECT_TRUE(window.deal_chosen());
  EXPECT_EQ(window.deal(), (Params{"SUPPLY"}));
}

TEST_F(GoblinWindowTest, WithoutExchangesTheWindowEndsWithoutADeal) {
  server.Break("land.dungeontradelist", standins::Fault::Refuse("The goblin has fled."));
  GoblinWindow& window = OpenAndKeep<GoblinWindow>(&scene(), "DUNGEON_1", 4, 10);
  player.WaitUntil("the end", [&] { return Closed(); });
  EXPECT_FALSE(window.deal_chosen());
}

}  // namespace
