#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Common/Settings/XeLocalizedString.h"
#include "NewWorld/CastleWindow.h"
#include "messages/RankingMessages.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/Account.h"
#include "standins/server/World.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

// Sets a comma before every third digit from the right. Going from right to left keeps the
// positions still to come valid: 1234567 is cut at 4, giving 1234,567, then at 1, giving
// 1,234,567. The loop stops before 0, so 123 gets no leading comma.
std::string WithCommas(int value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

// The season as the server's world holds it: the legions that lead it, what they all contributed
// and what the player's legion did.
struct Season {
  // The names of the first five legions, best first.
  std::vector<std::string> leaders;
  // Carries the word "points" behind the number, while own is the bare number, as each is looked
  // for on screen.
  std::string total;
  std::string own;
};

Season SeasonOf(standins::Account account) {
  const standins::World& world = account.State<standins::World>();
  // The player's legion goes in first, under the lord's family name, and so has index 0. The tie
  // rule of the sort below rests on that place.
  std::vector<std::pair<int, std::string>> legions = {
      {world.own_legion_season_points, account.lord.family_name}};
  int total = world.own_legion_season_points;
  for (const standins::World::Legion& legion : world.legions) {
    legions.emplace_back(legion.season_points, legion.legion.name);
    total += legion.season_points;
  }
  // Equal points leave the player's legion first, as the ranking does.
  std::vector<size_t> order(legions.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted instead of the legions, so that the place in the list can settle a tie;
  // std::ranges::sort alone promises no order among equals. With 500 for the own legion, then 500
  // and 700, the order comes out as 2, 0, 1.
  std::ranges::sort(order, [&](size_t a, size_t b) {
    return legions[a].first != legions[b].first ? legions[a].first > legions[b].first : a < b;
  });
  // The total runs over every legion of the world and the player's own, not just over the five
  // that are named.
  Season season{.total = WithCommas(total) + " points",
                .own = WithCommas(world.own_legion_season_points)};
  // Reads five entries without a check, so the world has to hold at least four legions besides the
  // player's.
  for (size_t i = 0; i < 5; ++i) season.leaders.push_back(legions[order[i]].second);
  return season;
}

TEST(CastleRankPager, RanksOneToAHundredAreReachedTenAtATime) {
  // A full page of ten promises a next one and a shorter page is the last, so 41 with 7 rows has
  // no next. The page from 91 is full too, but it ends at rank 100 and has none either. Every
  // start but 1 has a previous page.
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
  // A step is ten ranks and never goes below 1: 21 goes back to 11, while 5 would land on -5 and
  // is held at 1.
  EXPECT_EQ(PagedStartRank(1, false), 1);
  EXPECT_EQ(PagedStartRank(5, false), 1);
  EXPECT_EQ(PagedStartRank(21, false), 11);
  EXPECT_EQ(PagedStartRank(81, true), 91);
}

class CastleWindowTest : public NewWorldWindowStage {
 protected:
  // Returns once the title has come and the screen is at rest, so the tests can read texts and
  // bounds at once.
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
  // Taken while the season is on screen and used again on the ranking page, so both pages are held
  // to the same five names.
  const Season season = SeasonOf(server.account());
  EXPECT_TRUE(player.Sees(season.leaders.front()));
  EXPECT_TRUE(player.Sees(season.total)) << "what the ranked legions contributed";
  EXPECT_TRUE(player.Sees(season.own)) << "the legion's contribution, as its ranking row has it";
  const standins::World::Treasury treasury = server.account().State<standins::World>().treasury;
  EXPECT_TRUE(player.Sees(WithCommas(treasury.gold) + " / " + WithCommas(treasury.next_gold)))
      << "the treasury as the world keeps it";
  player.Screenshot("castle-audience");

  player.Tap("Rankings");
  player.WaitFor("Season of Ash Rankings");
  // The ranking's first request starts at rank 1 and asks for ten rows, the page size that the
  // pager's steps are built on.
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 1);
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().page_size, 10);
  // The five legions that lead the season are the ranking's first five.
  for (const std::string& leader : season.leaders) {
    EXPECT_TRUE(player.SeesExactly(leader)) << leader;
  }
  player.Screenshot("castle-ranking");
  player.Tap("Audience");
  player.WaitFor(season.leaders.front());
  EXPECT_EQ(server.Count("worldmap.score"), 1) << "the held season is shown again";
}

// The two page tabs are lettered alike: neither caption is shrunk to fit its tab.
TEST_F(CastleWindowTest, ThePageTabsAreLetteredAlike) {
  Open();
  EXPECT_EQ(player.Find(XeLocalizedString("AUDIENCE"))->bounds.height,
            player.Find(XeLocalizedString("CONTRIBUTION_RANK"))->bounds.height);
}

// The ranking's two small buttons are lettered alike, the toggle in either of its states, and
// neither caption is shrunk to fit its button.
TEST_F(CastleWindowTest, TheRankingsButtonsAreLetteredAlike) {
  Open();
  player.Tap(XeLocalizedString("CONTRIBUTION_RANK"));
  // The order matters: the button shows the first caption when the ranking opens, and the tap at
  // the end of each round turns it to the other one, which the next round waits for.
  for (const char* toggle : {"LEGION_INFO_BTN9", "LEGION_INFO_BTN8"}) {
    SCOPED_TRACE(toggle);
    player.WaitFor(XeLocalizedString(toggle));
    player.Settle();
    EXPECT_EQ(player.Find(XeLocalizedString("LEGION_INFO_BTN2"))->bounds.height,
              player.Find(XeLocalizedString(toggle))->bounds.height);
    player.Tap(XeLocalizedString(toggle));
  }
}

// Each leading legion's name lies on the middle of its own plate, and the five are of one size.
TEST_F(CastleWindowTest, TheLeadingNamesStandOnTheirPlatesAtOneSize) {
  Open();
  const std::vector<support::Seen> plates = player.FindAll("Window_Common:114:4");
  const std::vector<std::string> leaders = SeasonOf(server.account()).leaders;
  // An assertion that ends the test, since each name is matched to a plate below and a missing
  // plate would make those checks meaningless.
  ASSERT_EQ(plates.size(), leaders.size());
  std::vector<float> heights;
  for (const std::string& leader : leaders) {
    const engine::Rect name = player.Find(leader)->bounds;
    // The plate is found by the name's middle, so the order in which the plates are listed does
    // not matter.
    const auto plate = std::ranges::find_if(
        plates, [&](const support::Seen& seen) { return seen.bounds.Contains(name.Center()); });
    ASSERT_NE(plate, plates.end()) << leader << " on no plate";
    // The common part equals the name only when the name lies wholly inside. A name from x 100 to
    // 160 on a plate that ends at 150 would be cut to 100 to 150 and differ.
    EXPECT_EQ(plate->bounds.Intersection(name), name) << leader << " spills out of its plate";
    EXPECT_NEAR(name.Center().y, plate->bounds.Center().y, 2) << leader;
    heights.push_back(name.height);
  }
  const auto [least, most] = std::ranges::minmax(heights);
  EXPECT_NEAR(least, most, 1) << "the five names are of one size";
}

TEST_F(CastleWindowTest, ThePagerStepsEachKindAndTheOwnRankHasNone) {
  Open();
  player.Tap("Rankings");
  player.WaitFor("Next");
  player.Tap("Next");
  // Waits for the request itself, because the "Next" caption stands on the first page as well and
  // would not tell that the page has changed.
  player.WaitUntil("the next page",
                   [this] { return server.Last<MsgRankingWorldmaplegionRequest>().rank == 11; });
  player.Tap("Lords");
  player.WaitUntil("the lords", [this] { return server.Count("ranking.worldmaplord") == 1; });
  EXPECT_EQ(server.Last<MsgRankingWorldmaplordRequest>().rank, 1) << "each kind keeps its own";
  player.TapBeside("Legion", "Lords");  // The tab, not the lords' column.
  // Three requests for legions by now: the first page, the page from 11, and this return to the
  // tab, which asks the server again for the page it was left on.
  player.WaitUntil("the legions again",
                   [this] { return server.Count("ranking.worldmaplegion") == 3; });
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 11);

  player.Tap("My rank");
  player.WaitFor("Top 100");
  // Rank 0 in the request asks for the player's own place instead of a page of the ranking.
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 0);
  EXPECT_TRUE(player.Sees(server.account().lord.name));
  EXPECT_TRUE(player.Sees(SeasonOf(server.account()).own))
      << "the castle's figure for the player's legion";
  player.Screenshot("castle-own-rank");
  EXPECT_FALSE(player.Sees("Next"));
  EXPECT_FALSE(player.Sees("Back"));
  player.Tap("Top 100");
  player.WaitFor("Next");
  // The legions stood at 11 before the own rank was shown, so a 1 here proves that the way back
  // resets the page.
  EXPECT_EQ(server.Last<MsgRankingWorldmaplegionRequest>().rank, 1) << "both kinds start again";
}

TEST_F(CastleWindowTest, ARefusedSeasonClosesTheWindow) {
  // The fault has to be set before the window opens, as opening it is what asks for the season.
  server.Break("worldmap.score", standins::Fault::Refuse("The season has ended."));
  // Opened directly: Open() waits for the castle's title, while here the refusal is the text to
  // wait for.
  OpenAndKeep<CastleWindow>(&scene(), 0, art_.get(), *map_, kZ);
  player.WaitFor("The season has ended.");
  player.WaitUntilGone("The season has ended.");
  player.Settle();
  EXPECT_FALSE(player.Sees("Central Castle"));
  // Counted as well as looked for, so that a window left open without its texts would be noticed.
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
