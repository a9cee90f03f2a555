/*
 * Tests the rules of the hero book as plain functions: the look and progress of beads, the lines
 * that connect them, their cell positions and the rows and texts of the wiki tabs. The inputs are
 * built by hand, so no table is loaded and no window opens. The bead geometry shares one grid,
 * whose columns are 220 apart and whose rows are 110 apart, and the expected numbers follow from
 * it.
 */
#include <gtest/gtest.h>

#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "menu/BookRules.h"

namespace {

TEST(BookRulesTest, ABeadsGradeComesFromTheMarkInItsCardIdInOrder) {
  const struct {
    const char* card_id;
    const char* grade;
    int active, inactive, pressed;
  } cases[] = {
      {"NOR_XANDER", "NORMAL", 0, 12, 1},
      {"RAR_PETRA", "RARE", 2, 13, 3},
      {"SPE_IVOR", "SPECIAL", 4, 14, 5},
      {"EPI_DAGNA", "EPIC", 6, 15, 7},
      {"LEG_ALDRIC", "LEGEND", 8, 16, 9},
      {"LEG_NOR", "NORMAL", 0, 12, 1},  // The first mark wins.
      {"ALDRIC", "", 0, 0, 0},
  };
  for (const auto& [card_id, grade, active, inactive, pressed] : cases) {
    SCOPED_TRACE(card_id);
    const BeadLook look = BeadLookOf(card_id);
    EXPECT_EQ(look.grade, grade);
    EXPECT_EQ(std::tuple(look.active, look.inactive, look.pressed),
              std::tuple(active, inactive, pressed));
  }
}

TEST(BookRulesTest, ProgressStopsAtAFullBarAndAGoalOfNoLevelsIsNoShare) {
  EXPECT_EQ(BeadProgressOf(2, 10).percent, 20);
  // The bar's width is a whole number and follows the share, so it also stops at its full width
  // when the progress passes the goal.
  EXPECT_EQ(BeadProgressOf(2, 10).bar_width, 17);
  EXPECT_FALSE(BeadProgressOf(2, 10).complete);
  const BeadProgress beyond = BeadProgressOf(15, 12);
  EXPECT_EQ(std::tuple(beyond.percent, beyond.bar_width, beyond.complete),
            std::tuple(100, kBeadBarWidth, true));
  // A goal of zero levels would divide by zero; it yields no share, no bar and no completion, even
  // at level 7.
  const BeadProgress none = BeadProgressOf(7, 0);
  EXPECT_EQ(std::tuple(none.percent, none.bar_width, none.complete), std::tuple(0, 0, false));
  EXPECT_EQ(PercentOf(7, 0), 0);
  EXPECT_EQ(PercentOf(1, 3), 33);
}

TEST(BookRulesTest, ConnectorsReachThePredecessorsFrame) {
  constexpr int kWidth = 190;
  // Neighbours in a row: one piece across the gap between their frames.
  const auto row = ConnectorPieces({0, 0}, {1, 0}, 0, kWidth);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0].at, Point(-95, 0));
  // Columns are 220 apart and a frame is 190 wide, which leaves a gap of 30. Two columns apart,
  // the piece runs 440 - 190 = 250, passing the cell between.
  EXPECT_EQ(row[0].length, 30);
  EXPECT_EQ(ConnectorPieces({0, 2}, {2, 2}, 1, kWidth)[0].length, 250);

  // From a row above, two columns back, on the lower lane: an elbow.
  const auto elbow = ConnectorPieces({0, 0}, {2, 1}, 1, kWidth);
  ASSERT_EQ(elbow.size(), 3u);
  // Points are relative to the bead's centre, so -95 is the left edge of its frame. The piece runs
  // 235 left to -330, the middle of the gap beside the predecessor, whose centre is at -440.
  EXPECT_EQ(elbow[0].at, Point(-95, -6));
  EXPECT_EQ(elbow[0].length, 235);
  EXPECT_TRUE(elbow[1].vertical);
  EXPECT_EQ(elbow[1].at.x, -330);
  // The upright runs from -112 to -4, reaching 2 past the pieces at -110 and -6 so that the
  // corners close.
  EXPECT_EQ(elbow[1].length, 108);
  EXPECT_EQ(elbow[1].at.y, -112);  // Its top, 2 beyond the predecessor's row.
  EXPECT_EQ(elbow[2].at, Point(-330, -110));
  // From -330 the last piece covers 15 to -345, the right edge of the predecessor's frame.
  EXPECT_EQ(elbow[2].length, 15);

  // From a row below, on the upper lane.
  const auto below = ConnectorPieces({1, 3}, {2, 1}, -1, kWidth);
  EXPECT_EQ(below[0].at, Point(-95, 6 * -1));  // The upper lane, away from the row below.
  EXPECT_EQ(below[1].at.y, -8);
  // The predecessor is two rows down, at 220: from -8 to 222 makes 230, again 2 past each end.
  EXPECT_EQ(below[1].length, 230);
  EXPECT_EQ(below[2].at, Point(-110, 220));
}

TEST(BookRulesTest, ABeadStandsInTheMiddleOfItsCell) {
  HeroBeadInfo bead;
  bead.grid_column = 2;
  bead.grid_row = 1;
  // Column 2 starts at 440 and its middle lies 110 further, at 550.
  EXPECT_EQ(BeadCentre(bead), Point(550, 170));
}

TEST(BookRulesTest, EveryCardsTabHoldsTheCardsThatItCountsInTableOrder) {
  std::vector<HeroWikiInfo> rows(4);
  rows[0] = {.key = "A", .category = "HERO_WIKI_RARE"};
  rows[1] = {.key = "B", .category = "HERO_WIKI_MONSTER"};  // Of no collection.
  rows[2] = {.key = "C", .category = "HERO_WIKI_OUTLAW2"};
  rows[3] = {.key = "D", .category = "HERO_WIKI_RARE"};
  const auto keys = [](const std::vector<const HeroWikiInfo*>& shown) {
    std::string joined;
    for (const HeroWikiInfo* row : shown) joined += row->key;
    return joined;
  };
  EXPECT_EQ(keys(WikiRowsOf(rows, kAllCardsTab)), "ACD");
  EXPECT_EQ(keys(WikiRowsOf(rows, 1)), "AD");
  EXPECT_EQ(keys(WikiRowsOf(rows, 6)), "C");
  EXPECT_EQ(keys(WikiRowsOf(rows, 0)), "");
}

TEST(BookRulesTest, TheOutlawTabsTakeTheStarsAndWordsOfTheGradeThreeBelow) {
  EXPECT_EQ(WikiTabOf(6).stars, 4);
  // Tab 6 borrows stars and words from tab 3, but keeps its own id.
  EXPECT_EQ(WikiTabOf(6).info, "PICTORIAL_EPIC");
  EXPECT_EQ(WikiTabOf(6).id, "PICTORIAL_OUTLAW2");
  EXPECT_EQ(WikiTabOf(2).stars, 3);
  EXPECT_EQ(WikiTabOf(4).info, "PICTORIAL_LEGEND");
}

}  // namespace
