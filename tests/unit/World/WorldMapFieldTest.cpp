#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "World/WorldAreaPositions.h"
#include "World/WorldMapField.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "engine/platform/PropertyList.h"
#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/WorldMap.h"
#include "support/Stage.h"

namespace {

constexpr std::string_view kFieldId = "COAST_1";

class WorldMapFieldTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    server.Edit([](standins::Account& account) {
      MsgParty& party = account.parties.emplace_back();
      party.field_id = kFieldId;
      party.hero_ids = {account.heroes.front().id};
    });
    SignIn();
    world_ani_ = AniFileResourceManager::Get()->GetAnifileData("Common/world_ani");
    name_bar_ = std::make_unique<WorldNameBar>(&scene(), world_ani_, FIELD_KIND::World);
    name_bar_->SetName("Realm of Sarvoth", "The Five Lands");
    Game().views.world_name_bar = name_bar_.get();
  }
  void TearDown() override {
    Game().views.world_name_bar = nullptr;
    name_bar_.reset();
    Stage::TearDown();
  }

  MsgField FieldOfServer() {
    return server.account().State<standins::WorldLands>().Field(std::string(kFieldId));
  }
  WorldMapField& OpenField() {
    auto& field = Open<WorldMapField>(0, 0, FieldOfServer(), world_ani_, &scene());
    player.WaitUntil("the encounters", [&] { return !field.markers().empty(); });
    player.Settle();
    return field;
  }

  AniFileData* world_ani_ = nullptr;
  std::unique_ptr<WorldNameBar> name_bar_;
};

TEST_F(WorldMapFieldTest, AFieldShowsAMarkerForEachEncounterThatHasAPlace) {
  server.Edit([](standins::Account& account) {
    // A position that the positions file does not know places nothing.
    account.State<standins::WorldLands>().Spawns(std::string(kFieldId)).back().position = 40;
  });
  WorldMapField& field = OpenField();
  player.Screenshot("world-field");

  EXPECT_EQ(server.Last<MsgLandSpawnsRequest>().field_id, kFieldId);
  EXPECT_EQ(field.spawns().size(), 6u);
  EXPECT_EQ(field.markers().size(), 5u);
  EXPECT_TRUE(player.Sees("Wolf den"));
  EXPECT_TRUE(player.Sees("Tidewater Flats"));
  EXPECT_TRUE(player.Sees("40%"));
  // The map pans but never zooms.
  EXPECT_FLOAT_EQ(field.map()->GetZoomScale(), field.zoom());
}

TEST_F(WorldMapFieldTest, TreasureIsExploredWithOneTapAndRaisesTheGauge) {
  WorldMapField& field = OpenField();
  const auto silver = player.Find("Silver");
  player.TapAt(silver->bounds.Center());
  player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
  EXPECT_EQ(server.Last<MsgLandPioneerRequest>().position, 0);
  EXPECT_EQ(server.Last<MsgLandPioneerRequest>().field_id, kFieldId);
  player.WaitUntil("the reward", [&] { return !field.busy(); });
  player.Wait(std::chrono::seconds(4));
  player.Settle();

  EXPECT_EQ(field.spawns().size(), 5u);
  EXPECT_EQ(field.GetField()->pioneer_point, 50);
  EXPECT_TRUE(player.Sees("50%"));
  EXPECT_EQ(name_bar_->gauge_width(), 90);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  // The explored marker takes no more taps.
  player.TapAt(silver->bounds.Center());
  player.WaitFrames(10);
  EXPECT_EQ(server.Count("land.pioneer"), 1);
}

TEST_F(WorldMapFieldTest, ARefusedExplorationLeavesTheEncounterToBeTriedAgain) {
  WorldMapField& field = OpenField();
  server.Break("land.pioneer", standins::Fault::Refuse("The dunes are too deep."));
  player.TapAt(player.Find("Silver")->bounds.Center());
  player.WaitUntil("the refusal",
                   [&] { return server.Count("land.pioneer") == 1 && !field.busy(); });
  player.Settle();
  EXPECT_EQ(field.spawns().size(), 6u);
  EXPECT_EQ(field.markers().front()->effect(), WorldMapSpwan::Effect::Waiting);
}

TEST_F(WorldMapFieldTest, ARefusedListEndsTheView) {
  server.Break("land.spawns", standins::Fault::Refuse("The field is flooded."));
  Open<WorldMapField>(0, 0, FieldOfServer(), world_ani_, &scene());
  player.WaitUntil("the view to end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(player.Sees("The field is flooded."));
}

TEST(WorldAreaPositionsTest, PositionsComeFromTheLandsEntryScaledUpFromTheBaseline) {
  const auto file = engine::PropertyList::Parse(R"(<plist><dict>
      <key>Beach</key><array><array>
        <dict><key>PosX</key><string>100</string><key>PosY</key><string>144</string></dict>
        <dict><key>PosX</key><string>3</string></dict>
      </array></array>
      <key>Mountain</key><array><array/><array>
        <dict><key>PosX</key><string>11</string><key>PosY</key><string>943</string></dict>
      </array></array></dict></plist>)");
  ASSERT_TRUE(file);
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 0), Point(150, 1200));
  // Any land that is not one of the four others reads the coast's entry.
  EXPECT_EQ(FindSpawnPosition(*file, 7, 0, 0), Point(150, 1200));
  EXPECT_EQ(FindSpawnPosition(*file, 4, 1, 0), Point(16, 1));
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 1), std::nullopt);  // No PosY.
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 2), std::nullopt);  // No such position.
  EXPECT_EQ(FindSpawnPosition(*file, 0, 3, 0), std::nullopt);  // No such field.
  EXPECT_EQ(FindSpawnPosition(*file, 2, 0, 0), std::nullopt);  // No entry for the desert.
  EXPECT_EQ(FindSpawnPosition(*file, 4, 0, -1), std::nullopt);
}

TEST(WorldAreaPositionsTest, AServerNameThatLeavesItsFolderIsNoFileName) {
  for (const std::string_view name : {"S_1905", "S_GOLD", "S_a.b"})
    EXPECT_TRUE(SvPathGetter::IsBareName(name)) << name;
  for (const std::string_view name : {"", "S_../Common/boss", "S_a/b", "S_a\\b", "S_.."})
    EXPECT_FALSE(SvPathGetter::IsBareName(name)) << name;
}

}  // namespace
