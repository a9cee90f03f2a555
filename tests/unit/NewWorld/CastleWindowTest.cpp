#include <gtest/gtest.h>

#include "NewWorld/CastleWindow.h"
#include "messages/RankingMessages.h"
#include "messages/WorldmapMessages.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

TEST(CastleRankPager, RanksOneToAHundredAreReachedTenAtATime) {
  const struct {
    int start, rows;
    bool prev, next;
  } cases[] = {{1, 10, false, true}, {1, 4, false, false},  {11, 10, true, true},
               {81, 10, true, true}, {91, 10, true, false}, {41, 7, true, false}};
  for (const auto& c : cases) {
    const RankPager pager = RankPagerOf(c.start, c.rows);
    EXPECT_EQ(pager.prev, c.prev) << c.start << " with " << c.rows;
    EXPECT_EQ(pager.next, c.next) << c.start << " with " << c.rows;
  }
  EXPECT_EQ(PagedStartRank(1, false), 1);
  EXPECT_EQ(PagedStartRank(5, false), 1);
  EXPECT_EQ(PagedStartRank(21, false), 11);
  EXPECT_EQ(PagedStartRank(81, true), 91);
}

class CastleWindowTest : public NewWorldWindowStage {
 protected:
  void Open() {
    OpenAndKeep<CastleWindow>(&scene(), 0, art_.get(), *map_, kZ);
    player.WaitFor("Central Castle");
    player.Settle();
  }
};

TEST_F(CastleWindowTest, TheSeasonIsFetchedOnceAcrossThePages) {
  Open();
  EXPECT_EQ(server.Count("worldmap.score"), 1);
  EXPECT_TRUE(player.Sees("Season of Ash at the Central Castle"));
  EXPECT_TRUE(player.Sees("Iron Crown"));
  EXPECT_TRUE(player.Sees("1,462,161 points")) << "what the ranked legions contributed";
  EXPECT_TRUE(player.Sees("7,756")) << "the legion's contribution, as its ranking row has it";
  EXPECT_TRUE(player.Sees("1,234,567 / 5,000,000"));
  player.Screenshot("castle-audience");

  player.Tap("Contribution Ranking");
  player.WaitFor("Season of Ash Contribution Ranking");
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 1);
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().page_size, 10);
  // The five legions that lead the season are the ranking's first five.
  for (const char* leader :
       {"Iron Crown", "Dawnguard", "Crimson Veil", "Stone Wardens", "Ember Court"}) {
    EXPECT_TRUE(player.SeesExactly(leader)) << leader;
  }
  player.Screenshot("castle-ranking");
  player.Tap("Audience");
  player.WaitFor("Iron Crown");
  EXPECT_EQ(server.Count("worldmap.score"), 1) << "the held season is shown again";
}

TEST_F(CastleWindowTest, ThePagerStepsEachKindAndTheOwnRankHasNone) {
  Open();
  player.Tap("Contribution Ranking");
  player.WaitFor("Next");
  player.Tap("Next");
  player.WaitUntil("the next page",
                   [this] { return server.Last<MsgRankingWorldmaplegionRequest>().rank == 11; });
  player.Tap("Lords");
  player.WaitUntil("the lords", [this] { return server.Count("ranking.worldmaplord") == 1; });
  EXPECT_EQ(server.Last<MsgRankingWorldmaplordRequest>().rank, 1) << "each kind keeps its own";
  player.Tap("Legions");
  player.WaitUntil("the legions again",
                   [this] { return server.Count("ranking.worldmaplegion") == 3; });
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 11);

  player.Tap("My rank");
  player.WaitFor("Top 100");
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 0);
  EXPECT_TRUE(player.Sees(server.account().lord.name));
  EXPECT_TRUE(player.Sees("7,756")) << "the castle's figure for the player's legion";
  player.Screenshot("castle-own-rank");
  EXPECT_FALSE(player.Sees("Next"));
  EXPECT_FALSE(player.Sees("Back"));
  player.Tap("Top 100");
  player.WaitFor("Next");
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 1) << "both kinds start again";
}

TEST_F(CastleWindowTest, ARefusedSeasonClosesTheWindow) {
  server.Break("worldmap.score", standins::Fault::Refuse("The season has ended."));
  OpenAndKeep<CastleWindow>(&scene(), 0, art_.get(), *map_, kZ);
  player.WaitFor("The season has ended.");
  player.WaitUntilGone("The season has ended.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Central Castle"));
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
