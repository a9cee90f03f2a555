// The windows of a field or a dungeon floor leave by their exit button and the back key: a tap
// beside the frame, above or below it, leaves them open.
#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/CampWindow.h"
#include "World/DungeonRankingView.h"
#include "World/DungeonSkipWindow.h"
#include "World/ExpandCheckWindow.h"
#include "World/ExploitationWindow.h"
#include "World/GoblinWindow.h"
#include "World/RaidWindow.h"
#include "World/VisitorFindWindow.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

constexpr int kZ = 10;

enum class Window { Ranking, Skip, Goblin, Raid, Visitor, Exploration, CapacityCheck, Camp };

class WorldExitWaysTest : public support::Stage, public testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    dungeons_[0].dungeon_id = "CAVE";
    dungeons_[0].name = "Cave of Echoes";
    skip_.dungeon_id = "CAVE";
    skip_.skip_dest_floor = 7;
    invader_.name = "Grimtusk";
    invader_.hp = invader_.hp_max = 9000;
    invader_.heroes = {standins::MakeHero("GARRICK", 30)};
    gain_.type_spawn_gain = "VISITOR_TOLMERO";
    gain_.message = "A merchant has come to your city.";
    gain_.visitor.dev_rank = "C";
    spawn_.type_location = "1904";
    spawn_.name = "The Standing Stones";
    spawn_.need_action_point = 1;
    spawn_.type_spawn_gain = "GOLD";
  }

  void OpenWindow() {
    switch (GetParam()) {
      case Window::Ranking: OpenAndKeep<DungeonRankingView>(&scene(), dungeons_, 0, kZ); return;
      case Window::Skip: OpenAndKeep<DungeonSkipWindow>(&scene(), skip_, kZ); return;
      case Window::Goblin: OpenAndKeep<GoblinWindow>(&scene(), "DUNGEON_1", 4, kZ); return;
      case Window::Raid: OpenAndKeep<RaidWindow>(&scene(), invader_, &gain_, kZ); return;
      case Window::Visitor: OpenAndKeep<VisitorFindWindow>(&scene(), "1904", gain_, kZ); return;
      case Window::Exploration:
        OpenAndKeep<ExploitationWindow>(&scene(), "ford", spawn_, false, kZ);
        return;
      case Window::CapacityCheck:
        Game().lord().heroes_count_max = static_cast<int>(Game().heroes().size());
        OpenAndKeep<ExpandCheckWindow>(&scene(), ExpandCheckWindow::EXPAND_TYPE{}, kZ);
        return;
      case Window::Camp: OpenAndKeep<CampWindow>("COAST_1", nullptr, &scene(), kZ); return;
    }
  }

  std::vector<MsgDungeon> dungeons_ = std::vector<MsgDungeon>(1);
  MsgDungeon skip_;
  MsgDevan invader_;
  MsgPioneerGain gain_;
  MsgSpawn spawn_;
};

TEST_P(WorldExitWaysTest, ATapBesideTheFrameLeavesItOpen) {
  OpenWindow();
  player.Wait(std::chrono::seconds(1));
  ExpectATapBesideTheFrameToLeaveItOpen();
}

INSTANTIATE_TEST_SUITE_P(FieldAndDungeon, WorldExitWaysTest,
                         testing::Values(Window::Ranking, Window::Skip, Window::Goblin,
                                         Window::Raid, Window::Visitor, Window::Exploration,
                                         Window::CapacityCheck, Window::Camp));

}  // namespace
