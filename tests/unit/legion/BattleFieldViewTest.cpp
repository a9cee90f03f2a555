#include <gtest/gtest.h>

#include "legion/BattleFieldView.h"

namespace {

using Bar = BattleFieldBar;

TEST(BattleFieldLayoutTest, TheWorldBossLeadsOnlyWhileItIsAliveOrItsRewardWaits) {
  MsgSetting setting;
  setting.event_switch.enable_world_boss = setting.event_switch.enable_arena = true;
  setting.event_switch.enable_ctf_content = setting.event_switch.enable_champs = true;
  MsgLegion opponent;
  opponent.member_count = 5;
  MsgLegion alone;

  const struct {
    bool boss;
    bool reward;
    const MsgLegion& opponent;
    std::vector<Bar> bars;
  } cases[] = {
      {false,
       false,
       opponent,
       {Bar::LegionBattle, Bar::ArenaSeason, Bar::Conquest, Bar::ArenaMatch, Bar::WorldBoss}},
      {true,
       false,
       opponent,
       {Bar::WorldBoss, Bar::LegionBattle, Bar::ArenaSeason, Bar::Conquest, Bar::ArenaMatch}},
      {false, true, alone, {Bar::WorldBoss, Bar::ArenaSeason, Bar::ArenaMatch}},
      {false, false, alone, {Bar::ArenaSeason, Bar::ArenaMatch, Bar::WorldBoss}},
  };
  for (const auto& each : cases) {
    MsgAlert alert;
    alert.has_world_boss = each.boss;
    alert.has_world_boss_reward = each.reward;
    const BattleFieldRows rows = BattleFieldLayout(setting, alert, each.opponent);
    EXPECT_EQ(rows.opponent, each.opponent.member_count != 0);
    EXPECT_EQ(rows.bars, each.bars) << each.boss << each.reward;
  }

  setting.event_switch = {};
  EXPECT_EQ(BattleFieldLayout(setting, {}, opponent).bars, std::vector{Bar::LegionBattle});
}

TEST(BattleFieldLayoutTest, AGaugeIsFullWithoutAMaximumAndEmptyWithoutHitPoints) {
  EXPECT_EQ(GaugeWidth(500, 1000, 444), 222);
  EXPECT_EQ(GaugeWidth(77, 0, 285), 285);
  EXPECT_EQ(GaugeWidth(0, 0, 285), 0);
  EXPECT_EQ(GaugeWidth(1500, 1000, 444), 444);
  EXPECT_EQ(GaugeWidth(9'000'000'000, 10'000'000'000, 285), 256);
}

}  // namespace

namespace {

TEST(BattleFieldRankingTest, PagingReachesRankHundredAndNeverGoesAboveTheFirst) {
  const struct {
    int start;
    int rows;
    bool prev;
    bool next;
  } pages[] = {{1, 10, false, true},  {11, 10, true, true}, {81, 10, true, true},
               {91, 10, true, false}, {21, 9, true, false}, {1, 0, false, false}};
  for (const auto& page : pages) {
    const RankingPaging paging = RankingPagingOf(page.start, page.rows);
    EXPECT_EQ(paging.prev, page.prev) << page.start << " " << page.rows;
    EXPECT_EQ(paging.next, page.next) << page.start << " " << page.rows;
  }
  EXPECT_EQ(NextStartRank(11, -10), 1);
  EXPECT_EQ(NextStartRank(5, -10), 1);
  EXPECT_EQ(NextStartRank(81, 10), 91);
}

TEST(BattleFieldRankingTest, TheOwnRowShowsThirdFromTheTopWhereTheListAllows) {
  EXPECT_EQ(ScrollRowForOwn(1, 10), 0);
  EXPECT_EQ(ScrollRowForOwn(0, 10), 0);
  EXPECT_EQ(ScrollRowForOwn(4, 10), 2);
  EXPECT_EQ(ScrollRowForOwn(7, 10), 4);
  EXPECT_EQ(ScrollRowForOwn(8, 10), 4);
  EXPECT_EQ(ScrollRowForOwn(9, 10), 4);
  EXPECT_EQ(ScrollRowForOwn(2, 3), 0);
}

}  // namespace

#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "messages/LegionMessages.h"
#include "standins/server/services/Battlefield.h"
#include "support/DrawnRecord.h"
#include "support/Legibility.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;

class BattleFieldViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // No conquest countdown, whose end reloads the battlefield by rights.
    server.EditReply<MsgLegionIndexResponse>([](auto& reply) { reply.ctf_starts_in = 0; });
  }
};

// The raid's countdown belongs to the raid's page: once the player has gone on to another page,
// its end loads nothing; on its own page the end of the next raid brings the raid again.
TEST_F(BattleFieldViewTest, TheRaidsEndReloadsOnlyTheRaidsOwnPage) {
  const auto raid_ending_in = [&](int seconds) {
    server.Edit([seconds](standins::Account& account) {
      auto& field = account.State<standins::Battlefield>();
      field.status_raid = "BATTLE";
      field.raid_ends = account.now + seconds;
    });
  };
  raid_ending_in(60);
  Open<BattleFieldView>(&scene(), 1, 10);
  player.WaitFor("All-out");
  player.Tap("Battlefield");
  player.WaitFor("Running events");
  clock.Advance(61s);
  player.Settle();
  EXPECT_EQ(server.Count("legion.index"), 1);
  EXPECT_EQ(server.Count("legion.raidinfo"), 1);

  raid_ending_in(60);
  player.Tap("Raid");
  player.WaitFor("All-out");
  clock.Advance(61s);
  player.WaitUntil("the raid again", [&] { return server.Count("legion.raidinfo") == 3; });
  EXPECT_EQ(server.Count("legion.index"), 1);
}

// The three ranking tabs are lettered at one size, none shrunk to fit its tab, whichever of them
// is the current one.
TEST_F(BattleFieldViewTest, TheRankingTabsAreLetteredAlike) {
  Open<BattleFieldView>(&scene(), 2, 10);
  player.WaitFor("My rank");
  for (const char* tab : {"", "Lords", "Arena"}) {
    SCOPED_TRACE(*tab ? tab : "the first");
    if (*tab) {
      player.Tap(tab);
      player.WaitUntil("its page", [&] { return player.Sees("My rank"); });
    }
    player.Settle();
    const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
    std::set<std::string> tab_frames;  // The ids of the tabs' pictures.
    for (const support::DrawnNode& node : nodes) {
      if (node.at("source").starts_with("Legion_Common:30:") &&
          !node.at("source").starts_with("Legion_Common:30:4"))
        tab_frames.insert(node.at("id"));
    }
    std::vector<float> sizes;
    for (const support::DrawnNode& node : nodes) {
      if (node.at("kind") == "label" && tab_frames.contains(node.at("parent")))
        sizes.push_back(std::stof(node.at("font_size")));
    }
    EXPECT_EQ(sizes, std::vector<float>(3, 25));
    // The current tab is lettered black: its face, beside the caption, is light enough for it.
    int current = 0;
    for (const support::Seen& seen : support::Look()) {
      if (!seen.source.starts_with("Legion_Common:30:0")) continue;
      ++current;
      const engine::Color face =
          support::ColourAt(phone, {seen.bounds.x + 8, seen.bounds.y + seen.bounds.height / 2});
      EXPECT_GE(support::Contrast(face, engine::kBlack), 4.5f);
    }
    EXPECT_EQ(current, 1);
  }
}

// Without a raid the page says so, with its info button beside the notice's heading: 490 into the
// frame and 528 below its top.
TEST_F(BattleFieldViewTest, WithoutARaidTheNoticesInfoStandsBesideItsHeading) {
  server.Edit([](standins::Account& account) {
    account.State<standins::Battlefield>().status_raid = "NONE";
  });
  Open<BattleFieldView>(&scene(), 1, 10);
  player.WaitFor("No raid");
  player.Settle();
  const support::DrawnFrameQuery shown{.match = support::SourceMatch::Within, .shown_only = true};
  const auto dialog = support::DrawnFrames("Window_Common:46:0", shown);
  const auto info = support::DrawnFrames("Legion_Common:23:0", shown);
  ASSERT_FALSE(dialog.empty());
  ASSERT_FALSE(info.empty());
  EXPECT_FLOAT_EQ(std::stof(info.front().at("x")), std::stof(dialog.front().at("left")) + 490);
  EXPECT_FLOAT_EQ(std::stof(info.front().at("y")), std::stof(dialog.front().at("top")) + 528);
}

}  // namespace

namespace {

// The battlefield's page from the top of its list: the cards, the versus between them, the strip
// and the first bar's plate, 200 higher without an opponent.
TEST_F(BattleFieldViewTest, ThePageStandsWhereItIsLaidOutWithAndWithoutAnOpponent) {
  for (const bool opponent : {true, false}) {
    SCOPED_TRACE(opponent ? "an opponent" : "no opponent");
    server.EditReply<MsgLegionIndexResponse>([opponent](auto& reply) {
      reply.ctf_starts_in = 0;
      if (!opponent) reply.legion_pair.opp_legion.member_count = 0;
    });
    Open<BattleFieldView>(&scene(), 0, 10);
    player.WaitFor("Arena Season");
    const std::vector<support::Seen> screen = support::Look();
    const auto first = [&](std::string_view source) {
      std::optional<engine::Rect> found;
      for (const support::Seen& seen : screen) {
        if (seen.source == source && (!found || seen.bounds.y < found->y)) found = seen.bounds;
      }
      return found;
    };
    // The background covers the list, 20 inside the frame's sides and stretched down to 54 above
    // its foot.
    const auto frame = first("Window_Common:46:0");
    const auto list_top = first("Legion_Common:18:0");
    ASSERT_TRUE(frame && list_top);
    const float top = list_top->y;
    EXPECT_NEAR(list_top->x, frame->x + 20, 1);
    EXPECT_NEAR(top, frame->y + 100, 1);
    engine::Rect background = *list_top;
    for (const support::Seen& seen : screen) {
      if (seen.source == "Legion_Common:18:0") background = background.Union(seen.bounds);
    }
    EXPECT_NEAR(background.height, 833 * 1.088f, 1);
    EXPECT_NEAR(background.width, 660, 1);
    const int rise = opponent ? 0 : 200;
    ASSERT_TRUE(first("Legion_Common:19:3"));
    EXPECT_NEAR(first("Legion_Common:19:3")->y - top, 415 - rise, 1);
    std::optional<float> plate;
    for (int bar = 0; bar < 5; ++bar) {
      if (const auto each = first(fmt::format("Legion_Common:20:{}", bar)))
        plate = std::min(plate.value_or(each->y), each->y);
    }
    ASSERT_TRUE(plate);
    EXPECT_NEAR(*plate - top, 490 - rise, 1);
    EXPECT_EQ(first("Legion_Common:19:1").has_value(), opponent);
    // The mode tabs, across the screen as every window's are.
    for (const auto& [tab, x] : {std::pair("Battlefield", 118), {"Raid", 278}, {"Ranking", 438}}) {
      const auto found = player.Find(tab);
      ASSERT_TRUE(found) << tab;
      EXPECT_NEAR(found->bounds.Center().x, x, 1) << tab;
    }
    if (opponent) {
      // A bar's caption is centred 520 across its plate, over the bar's action.
      const auto record = player.Find("Won 31, lost 12");
      ASSERT_TRUE(record);
      EXPECT_NEAR(record->bounds.Center().x, list_top->x + 4 + 520, 1);
      EXPECT_NEAR(first("Legion_Common:19:1")->y - top, 220, 1);
      EXPECT_NEAR(first("Legion_Common:19:2")->Center().y - top, 215, 1);
    }
    player.PressBack();
    player.WaitUntil("the battlefield has closed", [&] { return open_windows() == 0; });
  }
}

}  // namespace
