#include <gtest/gtest.h>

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
