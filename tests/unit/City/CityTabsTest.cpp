/*
 * Checks which tabs a building offers, what locks a tab, and where its plate is placed. Offers and
 * locks are worked out from the settings, realm and levels held in Game(), so those tests sign in
 * first and then change that shared data. Plate areas depend on the tab's index, the number of
 * tabs and the screen height.
 */
#include "City/CityTab.h"
#include "City/CityTabs.h"
#include "Common/Models/GameController.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using enum CityWindowKind;
using CityTabsTest = support::Stage;
using testing::ElementsAre;

TEST_F(CityTabsTest, TabsDependOnWhatTheServerOffersAndOnLevels) {
  SignIn();
  EXPECT_THAT(GetOfferedTabs(CitySlot::KnightHall), ElementsAre(Develop, Train, TokenVender));
  Game().config.setting.is_set.token_vender_desc = false;
  Game().realm.expand_pairs.clear();
  EXPECT_THAT(GetOfferedTabs(CitySlot::KnightHall), ElementsAre(Develop, Train));
  EXPECT_THAT(GetOfferedTabs(CitySlot::Palace), ElementsAre(Develop, LordInfo, Expand));

  const MsgSetting& setting = Game().setting();
  const struct {
    CityWindowKind kind;
    // A reference into the live models, so that writing to it in the loop changes what GetTabLock
    // reads.
    int& level;
    int needed;
  } locks[] = {
      {Defense, Game().lord().level, setting.defend_lord_need_lv},
      {ExpandBag, GetBuildingModel("PALACE")->level, 11},
      {TradingShop, GetBuildingModel("ASSEMBLY")->level, setting.trade_shop_need_assembly_lv},
      {Elixir, GetBuildingModel("LAB")->level, setting.elixir_lab_level_limit},
  };
  for (const auto& [kind, level, needed] : locks) {
    // The needed level itself is enough. One below it locks the tab with a note naming the level,
    // such as "Lv.11" for the bag.
    level = needed;
    EXPECT_FALSE(GetTabLock(kind));
    --level;
    EXPECT_THAT(GetTabLock(kind).value().note, testing::HasSubstr("Lv." + std::to_string(needed)));
  }
}

// Plates stand 220 apart, up to three in a row. Of four tabs, the first row starts at 30 and the
// fourth stands alone at 250, 100 points lower.
TEST_F(CityTabsTest, EachRowOfTabsIsCentred) {
  const int height = ScreenHeight();
  EXPECT_EQ(GetTabArea(0, 1), Rect(250, height - 313, 207, 80));
  EXPECT_EQ(GetTabArea(1, 2).corner(), Point(360, height - 313));
  EXPECT_EQ(GetTabArea(0, 4).corner(), Point(30, height - 348));
  EXPECT_EQ(GetTabArea(3, 4).corner(), Point(250, height - 248));
  EXPECT_EQ(GetTabArea(4, 5).corner(), Point(360, height - 248));
}

// The token vender's mark, at the plate's lower left as the label is raised above the middle.
TEST_F(CityTabsTest, TheTokenVendersMarkStandsLowAtThePlatesLeft) {
  SignIn();
  const CityTab tab(&scene(), CitySlot::KnightHall, TokenVender, GetTabArea(2, 3));
  const std::vector<support::DrawnNode> marks =
      support::DrawnFrames("City_Common:32:3", {.match = support::SourceMatch::Within, .kind = ""});
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(marks.front().at("at_x"), "-79.0");
  EXPECT_EQ(marks.front().at("at_y"), "19.0");
}

}  // namespace
