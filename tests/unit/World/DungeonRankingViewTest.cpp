/*
 * Checks the dungeon ranking: its tabs, its paging, the view around the player's own rank and the
 * limits on looking at other lords' heroes. Four dungeons are handed to the view, and prepared
 * replies decide what a page contains. Such a reply has to be given before the tap or the opening
 * that asks for it. The tests then compare what is drawn with the rank and dungeon id in the last
 * request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "World/DungeonRankingView.h"
#include "messages/RankingMessages.h"
#include "support/Stage.h"

namespace {

std::vector<MsgDungeon> FourDungeons() {
  std::vector<MsgDungeon> dungeons(4);
  const char* ids[] = {"CAVE", "TOWER", "HEART", "ABYSS"};
  const char* names[] = {"Cave of Echoes", "Sunken Tower", "Heart of Cinders", "Whispering Abyss"};
  // Ids and names are paired by index, and this order is also the order of the tabs: CAVE is tab 0
  // and TOWER is tab 1.
  for (size_t i = 0; i < dungeons.size(); ++i) {
    dungeons[i].dungeon_id = ids[i];
    dungeons[i].name = names[i];
  }
  return dungeons;
}

// Builds count lords with consecutive ranks from first: Page(81, 10) holds ranks 81 to 90. An id
// and a name carry the rank, so a test can pick a lord by it, such as "Lord 4".
MsgRankingDungeonResponse Page(int first, int count) {
  MsgRankingDungeonResponse reply;
  for (int rank = first; rank < first + count; ++rank) {
    MsgDungeonRanker& ranker = reply.rankers.emplace_back();
    ranker.legion_member.id = "lord-" + std::to_string(rank);
    ranker.legion_member.name = "Lord " + std::to_string(rank);
    ranker.legion_member.rank = rank;
    ranker.last_floor = 40;
  }
  return reply;
}

// How many of that frame are drawn.
size_t Drawn(std::string_view source) {
  // Takes a single look and compares whole source names, so the caller must first wait until the
  // page is on the screen.
  std::vector<support::Seen> seen = support::Look();
  return static_cast<size_t>(
      std::ranges::count_if(seen, [&](const support::Seen& s) { return s.source == source; }));
}

class DungeonRankingViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  std::vector<MsgDungeon> dungeons_ = FourDungeons();
};

TEST_F(DungeonRankingViewTest, AWinnersRecordSaysThatTheFloorIsCleared) {
  MsgDungeonRanker ranker;
  ranker.last_floor = 12;
  EXPECT_EQ(DungeonRecordText(ranker), "12F");
  ranker.is_winner = true;
  EXPECT_EQ(DungeonRecordText(ranker), "12F CLEAR");
}

// Three tabs for four dungeons; pages of ten that reach rank 100, and back to the first.
TEST_F(DungeonRankingViewTest, PagesReachRankOneHundredAndTheTabsShowTheFirstThree) {
  auto& view = Open<DungeonRankingView>(&scene(), dungeons_, 0, 10);
  player.WaitFor("Isolt III");  // The deepest of the world's lords.
  player.Screenshot("dungeon-ranking");
  // The page's foot holds the pager; around the player's own rank it is plain.
  EXPECT_EQ(Drawn("Window_Common:46:4"), 1u);
  EXPECT_EQ(Drawn("Window_Common:46:5"), 0u);
  EXPECT_TRUE(player.Sees("Heart of Cinders"));
  // The toggle's middle and the line of help stand at their places on the screen, not the frame's.
  EXPECT_NEAR(player.Find("My rank")->bounds.Center().x, 586, 1);
  EXPECT_NEAR(player.Find("The lords who reached the deepest floors")->bounds.x, 60, 1);
  // The fourth dungeon gets no tab, although it is in the list given to the view.
  EXPECT_FALSE(player.Sees("Whispering Abyss"));
  EXPECT_EQ(server.Last<MsgRankingDungeonRequest>().rank, 1);
  EXPECT_EQ(server.Last<MsgRankingDungeonRequest>().dungeon_id, "CAVE");

  // The reply holds ranks 81 to 90 on purpose: the start must still become 11, counted from the
  // view's own 1 and not from the ranks received.
  server.Reply(Page(81, 10));
  player.Tap("Next");
  player.WaitUntil("the page", [&] { return view.start_rank() == 11; });
  server.Reply(Page(91, 10));
  player.Tap("Next");  // Whatever the server said, the start moves by ten.
  player.WaitUntil("the page", [&] { return view.start_rank() == 21; });
  // Seven more pages, from 31 to 91, now with ranks that match their start.
  for (int start = 31; start <= 91; start += 10) {
    server.Reply(Page(start, 10));
    player.Tap("Next");
    player.WaitUntil("the page", [&] { return view.start_rank() == start; });
  }
  // Noted before the tap because the count covers the whole test; another page would start at 101,
  // past the last rank shown.
  const int asked = server.Count("ranking.dungeon");
  player.Tap("Next");
  player.Settle();
  EXPECT_EQ(server.Count("ranking.dungeon"), asked) << "from rank 91 there is no next page";
  player.Tap("Back");
  player.WaitUntil("the page", [&] { return view.start_rank() == 81; });

  player.Tap("Sunken Tower");
  player.WaitUntil("the tab", [&] { return view.tab() == 1; });
  // Changing the tab drops the place reached in the old ranking: the start goes from 81 back to 1.
  EXPECT_EQ(view.start_rank(), 1);
  EXPECT_EQ(server.Last<MsgRankingDungeonRequest>().dungeon_id, "TOWER");
}

TEST_F(DungeonRankingViewTest, OnlyTheTopThreeShowTheirHeroesAndAnEmptyPageSaysSo) {
  // Five lords are enough to have a rank 4, the first one whose heroes may not be seen.
  server.Reply(Page(1, 5));
  Open<DungeonRankingView>(&scene(), dungeons_, 0, 10);
  player.WaitFor("Lord 4");
  player.Tap("Lord 4");
  player.WaitFor("Only the heroes of the top three lords can be seen.");
  // The client refuses by itself, without asking the server for the lord.
  EXPECT_EQ(server.Count("legion.check"), 0);
  player.Tap("Only the heroes of the top three lords can be seen.");
  player.WaitUntilGone("Only the heroes of the top three lords can be seen.");

  server.Reply(MsgRankingDungeonResponse{});
  player.Tap("My rank");
  player.WaitFor("Nobody has cleared a floor here yet.");
  // With "My rank" on, the foot with the pager gives way to the plain one, even on an empty page.
  EXPECT_EQ(Drawn("Window_Common:46:4"), 0u);
  EXPECT_EQ(Drawn("Window_Common:46:5"), 1u);
  // Rank 0 asks for the page around the player's own rank, whereas paging starts from 1.
  EXPECT_EQ(server.Last<MsgRankingDungeonRequest>().rank, 0);
}

TEST_F(DungeonRankingViewTest, ARefusedRankingClosesTheWindow) {
  server.Break("ranking.dungeon", standins::Fault::Refuse("No rankings today."));
  Open<DungeonRankingView>(&scene(), dungeons_, 0, 10);
  // The refusal comes in answer to the request made on opening, so the window closes without any
  // tap.
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
}

}  // namespace
