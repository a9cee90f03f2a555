#include <gtest/gtest.h>

#include <algorithm>

#include "Common/Models/WonderEventModel.h"
#include "NewWorld/WonderWindow.h"
#include "animation/AniFileData.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/Wonders.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 10;

// A wonder under attack, whose invaders come again a few seconds after it opens.
class WonderWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit(
        [](standins::Account& account) { standins::StartNewWorldPhase(account, "PHASE1"); });
    SignIn();
    standins::Account account = server.account();
    MsgWorldmapIndexResponse index;
    index.wonder_event = standins::NewWorldEvent(account);
    event_ = std::make_unique<WonderEventModel>(index);
    wonder_.type_object = "WONDER_01";
    detail_.wonder = account.State<standins::WonderSeason>().Wonder("WONDER_01");
    detail_.need_morale = 1;
    art_ = AniFileData::AniLoad("Common/world_Battlefield");
  }

  WonderWindow& OpenWonder(int devan_attacks_in) {
    detail_.devan_attacks_in = devan_attacks_in;
    WonderWindow& window =
        OpenAndKeep<WonderWindow>(&scene(), wonder_, art_.get(), *event_, detail_, kZ);
    player.WaitFor("Attacks on the wonder");
    player.Settle();
    return window;
  }

  std::unique_ptr<WonderEventModel> event_;
  MsgWorldMapObject wonder_;
  MsgWorldmapWonderdetailResponse detail_;
  engine::RefPtr<AniFileData> art_;
};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.MaxX() <= outer.MaxX() && inner.y >= outer.y &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Each pollution in the log has its icon on its own row, and the invasion's bar leaves the attack
// button whole.
TEST_F(WonderWindowTest, TheLogsIconsAndTheInvasionBarKeepToTheirPlaces) {
  standins::Account account = server.account();
  detail_.histories = account.State<standins::WonderSeason>().histories["WONDER_01"];
  OpenWonder(600);
  const std::vector<support::Seen> polluted = player.FindAll("Window_Common:114:17");
  ASSERT_FALSE(polluted.empty());
  const std::vector<support::Seen> icons = player.FindAll("SpwanIcon/S_1905.png");
  for (const support::Seen& row : polluted) {
    EXPECT_TRUE(std::ranges::any_of(
        icons, [&](const support::Seen& icon) { return Inside(icon.bounds, row.bounds); }))
        << "a pollution row at y " << row.bounds.y;
  }
  const engine::Rect bar = player.Find("Window_Common:114:3")->bounds;
  const std::vector<support::Seen> button = player.FindAll("Window_Common:50:4");  // And its parts.
  ASSERT_FALSE(button.empty());
  const engine::Rect attack = std::ranges::max(button, {}, [](const support::Seen& seen) {
                                return seen.bounds.width;
                              }).bounds;
  EXPECT_LE(bar.y + bar.height, attack.y) << "the bar ends above the button";
}

// A wonder that is won or lost can no longer be fought for: it shows its share and its stamp on the
// boss, and neither the invasion's bar nor the attack.
TEST_F(WonderWindowTest, AFinishedWonderShowsItsStampOnTheBossAndNoAttack) {
  const struct {
    const char* status;
    const char* stamp;
    const char* cleaned;
  } cases[] = {{"WIN", "Won", "100%"}, {"LOSE", "Lost", "0%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    detail_.wonder.type_status = c.status;
    OpenWonder(600);
    const engine::Rect boss = player.Find("WorldMap/WONDER_01_BOSS.png")->bounds;
    const auto on_boss = [&](std::string_view name) {
      const std::vector<support::Seen> seen = player.FindAll(name);
      return seen.size() == 1 && Inside(seen[0].bounds, boss);
    };
    EXPECT_TRUE(on_boss(c.stamp));
    EXPECT_TRUE(on_boss(c.cleaned)) << "the gauge is on the boss too";
    EXPECT_FALSE(player.Sees("Window_Common:114:3"));
    EXPECT_FALSE(player.Sees("Next invasion in"));
    EXPECT_FALSE(player.SeesExactly("Attack"));
    player.PressBack();
    player.WaitUntil("the close", [this] { return open_windows() == 0; });
  }
}

// The invaders' turn changes the wonder, but a window on its way out is let go as it is.
TEST_F(WonderWindowTest, AnInvasionThatFallsDueWhileTheWindowClosesAsksForNothing) {
  WonderWindow& window = OpenWonder(2);
  player.PressBack();
  clock.Advance(std::chrono::seconds(3));
  player.WaitUntil("the close", [this] { return open_windows() == 0; });
  EXPECT_EQ(server.Count("worldmap.wonderdetail"), 0);
  EXPECT_FALSE(window.attack_chosen());
}

// The invaders' turn brings a new attack log under the header that the window already has.
TEST_F(WonderWindowTest, AnInvasionAsksForTheWonderAgainUnderTheSameHeader) {
  OpenWonder(2);
  clock.Advance(std::chrono::seconds(3));
  player.WaitUntil("the refresh", [this] { return server.Count("worldmap.wonderdetail") == 1; });
  player.Settle();
  EXPECT_EQ(player.FindAll("Attacks on the wonder").size(), 1u);
  EXPECT_TRUE(player.Sees("Next invasion in")) << "the wonder is still fought for";
}

// No countdown runs for invaders that are not coming, so nothing is asked for again and again.
TEST_F(WonderWindowTest, AnInvasionThatIsNotComingIsNotCountedDown) {
  OpenWonder(0);
  clock.Advance(std::chrono::seconds(5));
  player.WaitFrames(30);
  EXPECT_EQ(server.Count("worldmap.wonderdetail"), 0);
  EXPECT_FALSE(player.Sees("Next invasion in"));
}

}  // namespace
