/*
 * Tests the count popup from its arithmetic outward. The first tests call the preview, the item
 * limits and the hold timer directly, on small tables built here. The fixture then edits the
 * account, signs in and opens the real window through Pick, which fills the shared item first,
 * since its effect and value decide the preview. Windows are kept after closing so that count()
 * and confirmed() can still be read.
 */
#include "Common/Models/GameController.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/SelectCountWindow.h"
#include "messages/HeroMessages.h"
#include "support/Stage.h"

namespace {

MsgHero HeroAt(int level, int level_max, int exp) {
  MsgHero hero;
  hero.level = level;
  hero.level_max = level_max;
  hero.exp = exp;
  return hero;
}

// Levels run on from the first: ExpTable(8, {100, 200}) needs 100 at level 8 and 200 at level 9.
std::vector<MsgExpTable> ExpTable(int level, std::initializer_list<int> needs) {
  std::vector<MsgExpTable> table;
  for (const int need : needs) {
    table.emplace_back().level = level++;
    table.back().need_exp = need;
  }
  return table;
}

TEST(CountPreviewTest, TheLevelWalkStopsAtTheMaximumAndAtTheTablesEnd) {
  const MsgHero hero = HeroAt(8, 10, 50);
  const auto table = ExpTable(8, {100, 200, 300});
  EXPECT_EQ(PreviewLevel(hero, table, 49), LevelPreview(8, 99));
  // 50 held and 100 gained make 150; level 8 takes 100, and the 50 left are 25% of level 9's 200.
  EXPECT_EQ(PreviewLevel(hero, table, 100), LevelPreview(9, 25));
  EXPECT_EQ(PreviewLevel(hero, table, 250), LevelPreview(10, 0, true));
  EXPECT_EQ(PreviewLevel(hero, table, int64_t{1} << 40), LevelPreview(10, 0, true));
  // With no row for level 9 the walk ends there at 0%, without the maximum's flag; a need of 0, as
  // below, is passed at once.
  EXPECT_EQ(PreviewLevel(hero, ExpTable(8, {100}), 9999), LevelPreview(9, 0));
  EXPECT_EQ(PreviewLevel(hero, ExpTable(8, {0, 200}), 0), LevelPreview(9, 25));
  EXPECT_EQ(PreviewLevel(hero, {}, 10), LevelPreview(8, 0));
}

TEST(CountPreviewTest, NoMoreItemsAreOfferedThanCanBeUsed) {
  const auto table = ExpTable(8, {100, 200, 300, 400});
  // Levels 8 to 10 need 600, less the 50 held: 550 at 100 each, rounded up to 6. The row for level
  // 11 is not counted.
  EXPECT_EQ(UsableExpItems(HeroAt(8, 10, 50), table, 100, 99), 6);
  EXPECT_EQ(UsableExpItems(HeroAt(8, 10, 50), table, 100, 3), 3);
  // An item worth nothing sets no limit of its own, so the number at hand comes back.
  EXPECT_EQ(UsableExpItems(HeroAt(8, 10, 50), table, 0, 3), 3);
  // The maximum level can rise to 100: from 89 it lacks 11, which takes three items of 5, the last
  // partly wasted.
  EXPECT_EQ(UsablePotentialItems(HeroAt(1, 89, 0), 5, 99), 3);
  EXPECT_EQ(UsablePotentialItems(HeroAt(1, 90, 0), 5, 99), 2);
  EXPECT_EQ(UsablePotentialItems(HeroAt(1, 90, 0), 0, 7), 7);
}

TEST(CountPreviewTest, AHeldButtonRepeatsEverFaster) {
  HoldRepeater repeater;
  std::vector<int> steps;
  for (int frame = 1; frame <= 62; ++frame) {
    if (repeater.Hold(1 / 60.0f)) steps.push_back(frame);
  }
  // The gaps shrink from 14 frames through 9, 6, 4, 3 and 2 to a step on each frame.
  EXPECT_THAT(steps, testing::ElementsAre(21, 35, 44, 50, 54, 57, 59, 60, 61, 62));
}

class SelectCountWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit([](standins::Account& account) {
      MsgHero& hero = account.HeroNamed("Aldric");
      hero.level = 10;
      hero.level_max = 15;
      hero.exp = 0;
      hero.id = "aldric";
    });
    SignIn();
    item.sell_price = 750;
    item.sell_price_type = "GOLD";
  }

  SelectCountWindow& Pick(std::string effect, int value, bool sell = false) {
    item.type_effect = std::move(effect);
    item.effect_value = value;
    return OpenAndKeep<SelectCountWindow>(&scene(), 10,
                                          CountOptions{.title = sell ? "Sell Item" : "Use Item",
                                                       .message = "Tome of Deeds",
                                                       .maximum = 20,
                                                       .hero_id = "aldric",
                                                       .item = &item,
                                                       .sell = sell});
  }

  MsgItem item;
};

TEST_F(SelectCountWindowTest, HoldingPlusPreviewsTheLevelUpToTheHerosMaximum) {
  auto& window = Pick("HERO_EXP", 500);
  EXPECT_EQ(server.Last<MsgHeroTraininfoRequest>().hero_id, "aldric");
  EXPECT_TRUE(player.Sees("Lv.10  50%"));
  EXPECT_FALSE(player.Sees("Minus"));
  // The count starts at 1, so two taps make 3 tomes, or 1,500: 1,000 for level 10, then 500 of
  // level 11's 1,100.
  player.Tap("Plus");
  player.Tap("Plus");
  EXPECT_TRUE(player.Sees("Lv.11  45%"));
  player.Screenshot("popup-count-exp");

  player.Hold("Plus", 3s);
  EXPECT_EQ(window.count(), 12);  // Levels 10 to 14 take 6,000.
  EXPECT_TRUE(player.Sees("Lv.15  Highest level"));
  EXPECT_FALSE(player.Sees("Plus"));

  player.Tap("Minus");
  EXPECT_TRUE(player.Sees("Plus"));
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(window.confirmed());
  EXPECT_EQ(window.count(), 11);
}

TEST_F(SelectCountWindowTest, ATypedCountIsKeptWithinBounds) {
  auto& window = Pick("HERO_EXP", 500, /*sell=*/true);
  EXPECT_EQ(server.Count("hero.traininfo"), 0);
  player.Tap("Window_Common:12:31");
  // The zeros join the 1 already in the field and the comma is dropped; the resulting 100 is cut
  // to the maximum of 20, which sells for 20 times 750.
  player.Type(",00");
  player.PressEnter();
  EXPECT_EQ(window.count(), 20);
  EXPECT_TRUE(player.SeesExactly("15000"));
  player.Screenshot("popup-count-sell");

  player.Tap("Window_Common:12:31");
  player.PressBack();  // Ends the typing, and no more.
  EXPECT_EQ(open_windows(), 1);
  player.Tap("Cancel");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(window.confirmed());
}

TEST_F(SelectCountWindowTest, PotentialItemsPreviewTheMaximumLevel) {
  auto& window = Pick("HERO_POTEN", 30);
  EXPECT_TRUE(player.Sees("MAX Lv.45"));
  // Three items add 90 to the maximum of 15, and the preview stops at 100 instead of showing 105.
  player.Hold("Plus", 2s);
  EXPECT_EQ(window.count(), 3);
  EXPECT_TRUE(player.Sees("MAX Lv.100"));
}

TEST_F(SelectCountWindowTest, ClosesUnconfirmedWithoutTheExperienceTable) {
  for (const auto& fault : {standins::Fault::Fail(), standins::Fault::Refuse()}) {
    server.Break("hero.traininfo", fault);
    EXPECT_FALSE(Pick("HERO_EXP", 500).confirmed());
    EXPECT_EQ(open_windows(), 0);
    EXPECT_TRUE(CustomPopupWin::IsExistSinglePopUp());
    // Clears the popup, so that the next round's check cannot be met by this one.
    player.Tap("OK");
  }
}

}  // namespace
