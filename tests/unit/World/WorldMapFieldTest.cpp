#include <fmt/format.h>

#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/StringFormat.h"
#include "World/WorldAreaPositions.h"
#include "World/WorldMapField.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "engine/platform/PropertyList.h"
#include "messages/LandMessages.h"
#include "standins/server/Account.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/WorldMap.h"
#include "support/Stage.h"

namespace {

constexpr std::string_view kFieldId = "COAST_1";

class WorldMapFieldTest : public support::Stage {
 protected:
  // The party goes into the account before SignIn, so that the client's first picture of the
  // account already has it in the field. The name bar is built on the stage's scene and therefore
  // comes after Stage::SetUp.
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
  // Undoes SetUp in reverse: the game holds a plain pointer to the bar, so that is cleared before
  // the bar is destroyed, and the bar goes before the stage whose scene it was built on.
  void TearDown() override {
    Game().views.world_name_bar = nullptr;
    name_bar_.reset();
    Stage::TearDown();
  }

  // Returns a copy, so a test can change the result, or keep it as a record, without touching the
  // server's own field.
  MsgField FieldOfServer() {
    return server.account().State<standins::WorldLands>().Field(std::string(kFieldId));
  }
  std::vector<MsgSpawn> FieldOfServerSpawns() {
    return server.account().State<standins::WorldLands>().Spawns(std::string(kFieldId));
  }
  // Opens the field and returns once its markers exist and the screen has settled. It suits only
  // views that do get markers; a test whose list is refused opens the view itself, since this wait
  // would not be met.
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
    account.State<standins::WorldLands>().Spawns(std::string(kFieldId)).at(2).position = 40;
  });
  WorldMapField& field = OpenField();
  player.Screenshot("world-field");

  EXPECT_EQ(server.Last<MsgLandSpawnsRequest>().field_id, kFieldId);
  EXPECT_EQ(field.spawns().size(), 6u);
  EXPECT_EQ(field.markers().size(), 5u);
  EXPECT_TRUE(player.Sees("Wolf den"));
  EXPECT_TRUE(player.Sees("Tidewater Flats"));
  EXPECT_TRUE(player.Sees("40%"));
  // The markers after the unplaced one keep their spawns' places in the list.
  EXPECT_EQ(field.markers()[1]->index(), 1);
  // The third marker belongs to the fourth spawn: spawn 2 has no place and gets no marker, so
  // markers 0, 1 and 2 carry the indexes 0, 1 and 3. A marker's place in markers() is therefore
  // not its spawn's index.
  EXPECT_EQ(field.markers()[2]->index(), 3);
  // The map pans but never zooms.
  EXPECT_FLOAT_EQ(field.map()->GetZoomScale(), field.zoom());
  // The count of encounters stands 12 below the top of its box, in its middle.
  const std::vector<support::Seen> box = player.FindAll("world_ani:0:6");
  const auto count = player.Find(
      fmt::format("{} / {}", field.spawns().size(), field.GetField()->original_spawn_count));
  // Both finds are dereferenced below, so the test has to stop here if either came back empty.
  ASSERT_TRUE(!box.empty() && count);
  EXPECT_NEAR(count->bounds.y - box.front().bounds.y, 12, 1);
  EXPECT_NEAR(count->bounds.Center().x, box.front().bounds.Center().x, 1);
}

TEST_F(WorldMapFieldTest, TreasureIsExploredWithOneTapAndRaisesTheGauge) {
  WorldMapField& field = OpenField();
  // The place is kept from before the tap, because the last step taps the same spot after the
  // picture has gone.
  const auto silver = player.Find("Silver");
  player.TapAt(silver->bounds.Center());
  player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
  EXPECT_EQ(server.Last<MsgLandPioneerRequest>().position, 0);
  EXPECT_EQ(server.Last<MsgLandPioneerRequest>().field_id, kFieldId);
  // The request's arrival at the server does not mean that the view has finished with the answer;
  // busy() covers the time until the reward is dealt with, and the wait after it lets the
  // remaining animation run out.
  player.WaitUntil("the reward", [&] { return !field.busy(); });
  player.Wait(std::chrono::seconds(4));
  player.Settle();

  EXPECT_EQ(field.spawns().size(), 5u);
  EXPECT_EQ(field.GetField()->pioneer_point, 50);
  EXPECT_TRUE(player.Sees("50%"));
  // The gauge is 180 wide when full, so 50 percent gives 180 * 50 / 100 = 90.
  EXPECT_EQ(name_bar_->gauge_width(), 90);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  // The explored marker has gone with its collection: nothing of its picture is left to see.
  for (const support::Seen& left : player.FindAll("Silver")) {
    EXPECT_LT(left.bounds.width, 1) << "a copy of the picture where the encounter stood";
  }
  // The explored marker takes no more taps.
  player.TapAt(silver->bounds.Center());
  player.WaitFrames(10);
  EXPECT_EQ(server.Count("land.pioneer"), 1);
}

TEST_F(WorldMapFieldTest, ARefusedExplorationLeavesTheEncounterToBeTriedAgain) {
  WorldMapField& field = OpenField();
  server.Break("land.pioneer", standins::Fault::Refuse("The dunes are too deep."));
  player.TapAt(player.Find("Silver")->bounds.Center());
  // Neither half would do alone: the view is also not busy before it has handled the tap, and the
  // request is counted before its refusal has been worked through.
  player.WaitUntil("the refusal",
                   [&] { return server.Count("land.pioneer") == 1 && !field.busy(); });
  player.Settle();
  EXPECT_EQ(field.spawns().size(), 6u);
  EXPECT_EQ(field.markers().front()->effect(), WorldMapSpwan::Effect::Waiting);
}

// A failed exploration asks for the encounters again, which puts every marker back at rest.
TEST_F(WorldMapFieldTest, AFailedExplorationAsksForTheEncountersAgain) {
  WorldMapField& field = OpenField();
  server.Break("land.pioneer", standins::Fault::Fail(503));
  player.TapAt(player.Find("Silver")->bounds.Center());
  // The first request came from opening the field, so a count of 2 means that the failure caused
  // one more.
  player.WaitUntil("the list again", [&] { return server.Count("land.spawns") == 2; });
  player.WaitUntil("the markers", [&] { return !field.busy() && !field.markers().empty(); });
  EXPECT_EQ(field.spawns().size(), 6u);
  EXPECT_EQ(field.markers().front()->effect(), WorldMapSpwan::Effect::Waiting);
  EXPECT_TRUE(HasScene());
}

TEST_F(WorldMapFieldTest, ARefusedListEndsTheView) {
  server.Break("land.spawns", standins::Fault::Refuse("The field is flooded."));
  // Opened directly and not through OpenField, which waits for markers that a refused list does
  // not bring.
  Open<WorldMapField>(0, 0, FieldOfServer(), world_ani_, &scene());
  player.WaitUntil("the view to end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(player.Sees("The field is flooded."));
}

TEST_F(WorldMapFieldTest, AFieldBossStandsAloneAndItsFieldProceedsToItOnEntry) {
  MsgField field = FieldOfServer();
  field.field_boss.name = "Drowned King";
  field.is_set.field_boss = true;
  // Only the server's record gets the full gauge. The copy handed to the view was taken earlier
  // and keeps its lower value, so here it is the boss set on the copy, not a full gauge, that
  // makes the view proceed.
  server.Edit([](standins::Account& account) {
    MsgField& mine = account.State<standins::WorldLands>().Field(std::string(kFieldId));
    mine.pioneer_point = mine.pioneer_point_max;
  });
  auto& view = Open<WorldMapField>(0, 0, field, world_ani_, &scene());
  player.WaitUntil("the boss", [&] { return !view.markers().empty(); });
  EXPECT_EQ(server.Count("land.fieldproceed"), 1);
  // With a boss set, the view proceeds instead of asking for encounters, which is why the one
  // marker below is the boss's own.
  EXPECT_EQ(server.Count("land.spawns"), 0);
  ASSERT_EQ(view.markers().size(), 1u);
  EXPECT_TRUE(view.markers().front()->CheckTypeLoction(spawn_kind::kFieldBoss));
  // 768 is the middle of a picture 1536 wide.
  EXPECT_EQ(view.markers().front()->point(), Point(768, 900));
  player.Wait(std::chrono::seconds(1));
  player.Screenshot("world-field-boss");
  EXPECT_TRUE(player.Sees("Field boss"));

  // The boss takes a tap beyond the ground's box, anywhere on its larger figure.
  const Point centre = ToDesign(view.map()->GetContainer().ToWorld({768, 900}));
  // The tap lands 125 map units to the right of the boss's point. The offset is multiplied by the
  // zoom because the centre has already been converted from the map's units to the screen's.
  player.TapAt({static_cast<float>(centre.x) + 125 * view.zoom(), static_cast<float>(centre.y)});
  player.WaitFor("Attack");
}

// A full gauge with no boss to come: the field is cleared, and the area is to show its reward.
TEST_F(WorldMapFieldTest, ProceedingWithAFullGaugeAndNoBossClearsTheField) {
  MsgField field = FieldOfServer();
  field.pioneer_point = field.pioneer_point_max;
  // The flag alone marks a boss as set; it has no name here. The scripted reply takes the flag
  // away again, and that answer is what tells the view that no boss is coming.
  field.is_set.field_boss = true;
  MsgLandFieldproceedResponse reply;
  reply.field = field;
  reply.field.is_set.field_boss = false;
  server.Reply(reply);
  std::vector<FieldResult> results;
  auto view = std::make_shared<WorldMapField>(0, 0, field, world_ani_, &scene());
  // The view is captured by value, so the shared pointer keeps it alive for as long as the poll
  // runs. The results are captured by reference and must outlive the poll's last call.
  Poll([&, view] {
    FieldResult result = FieldResult::None;
    const int finished = view->ProcLogic(&result);
    if (result != FieldResult::None) results.push_back(result);
    return finished != 0;
  });
  player.WaitUntil("the view to end",
                   [&] { return !results.empty() && results.back() == FieldResult::Cleared; });
  // None is filtered out above, so the comparison fixes both the order of the reported results and
  // that each is reported once.
  EXPECT_EQ(results, (std::vector{FieldResult::Shown, FieldResult::Leaving, FieldResult::Cleared}));
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kBoss));
  // The reward is dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(Game().world.field_reward);
  EXPECT_EQ(Game().world.field_reward->place.id, kFieldId);
  EXPECT_EQ(Game().world.field_reward->place.name, "Tidewater Flats");
}

TEST_F(WorldMapFieldTest, AFloorShowsItsGuardBesideItsEncountersOrItsBossAlone) {
  MsgDungeon floor;
  floor.dungeon_id = "CAVE";
  floor.name = "Cave";
  floor.floor = 12;
  floor.boss.name = "Warden";
  floor.is_set.boss = true;
  floor.boss_position = 5;
  floor.is_set.boss_position = true;
  MsgLandDungeonspawnsResponse reply;
  reply.dungeon = floor;
  reply.spawns = FieldOfServerSpawns();
  // Two encounters are kept so that the guard makes three markers; it comes after them in the
  // list, which is why the check below looks at the last one.
  reply.spawns.resize(2);
  server.Reply(reply);
  auto& guarded = Open<WorldMapField>(0, 0, floor, world_ani_, &scene());
  player.WaitUntil("the floor", [&] { return !guarded.markers().empty(); });
  EXPECT_EQ(server.Last<MsgLandDungeonspawnsRequest>().dungeon_id, "CAVE");
  ASSERT_EQ(guarded.markers().size(), 3u);
  EXPECT_TRUE(guarded.markers().back()->CheckTypeLoction(spawn_kind::kGatekeeper));

  // A boss with no place and no encounters left stands alone.
  reply.dungeon.boss_position = 0;
  reply.dungeon.is_set.boss_position = false;
  reply.spawns.clear();
  // The reply is scripted again because the changes above were made to the test's own object after
  // the first one had been handed over.
  server.Reply(reply);
  auto& alone = Open<WorldMapField>(0, 0, reply.dungeon, world_ani_, &scene());
  player.WaitUntil("the floor", [&] { return !alone.markers().empty(); });
  ASSERT_EQ(alone.markers().size(), 1u);
  EXPECT_TRUE(alone.markers().front()->CheckTypeLoction(spawn_kind::kFloorBoss));
}

// Every encounter that a floor's count counts has its marker on the map, within the picture that
// the map pans across: for each dungeon, as its row on its tab places it, and each kind of floor,
// with the goblin and with the boss.
TEST_F(WorldMapFieldTest, EveryEncounterOfEveryFloorHasItsMarkerOnThePicture) {
  std::vector<MsgDungeon> dungeons;
  server.Edit([&](standins::Account& account) {
    dungeons = account.State<standins::DungeonHalls>().dungeons;
    for (const MsgDungeon& dungeon : dungeons) {
      MsgParty& party = account.parties.emplace_back();
      party.field_id = party.area_name = dungeon.dungeon_id;
      party.hero_ids = {account.heroes.front().id};
    }
  });
  // Dungeons are counted separately for each tab. The increment comes after the value is read, so
  // the first dungeon on a tab gets row 0, the next row 1, and a dungeon on the other tab does not
  // move the count.
  std::map<bool, int> rows;  // By tab: regular or special.
  for (const MsgDungeon& dungeon : dungeons) {
    const int row = rows[dungeon.type_dungeon == "NORMAL"]++;
    for (const int floor : {1, 2, 3}) {
      SCOPED_TRACE(fmt::format("{} floor {}", dungeon.dungeon_id, floor));
      MsgDungeon shown;
      // The floor is set first and the dungeon copied out afterwards, so the view is opened with a
      // record that matches what the server now holds for that floor.
      server.Edit([&](standins::Account& account) {
        auto& halls = account.State<standins::DungeonHalls>();
        halls.SetFloor(dungeon.dungeon_id, floor);
        shown = halls.Dungeon(dungeon.dungeon_id);
      });
      auto& view = Open<WorldMapField>(0, row, shown, world_ani_, &scene());
      player.WaitUntil("the floor", [&] { return !view.markers().empty(); });
      // An encounter whose place cannot be found gets no marker, so equal counts show that none
      // was dropped.
      EXPECT_EQ(view.markers().size(), view.spawns().size());
      for (const auto& marker : view.markers()) {
        const Point at = marker->point();
        EXPECT_TRUE(at.x >= 0 && at.x <= 1536 && at.y >= 0 && at.y <= 1536)
            << marker->GetSpwan().name << " at " << at.x << ", " << at.y;
      }
      ReturnToStage();
      name_bar_ = std::make_unique<WorldNameBar>(&scene(), world_ani_, FIELD_KIND::World);
      // The assignment above destroyed the old bar while the game still pointed to it, so the
      // pointer must be renewed before a view is opened again.
      Game().views.world_name_bar = name_bar_.get();
    }
  }
}

TEST_F(WorldMapFieldTest, TheCampSendsThePartyHomeAndTheFieldViewEnds) {
  WorldMapField& field = OpenField();
  const MsgField record = FieldOfServer();
  EXPECT_TRUE(player.Sees(
      StringFormat("%d / %d", std::ssize(field.spawns()), record.original_spawn_count)));
  player.Screenshot("world-field-controls");
  player.Tap("Camp");
  player.WaitFor("Break Camp");
  player.Tap("Break Camp");
  player.Tap("OK");
  player.WaitUntil("the view to end", [&] { return open_windows() == 0; });
  EXPECT_EQ(server.Last<MsgLandRecallRequest>().field_id, kFieldId);
}

// Three cases: a free refresh is used even with no food; with neither, the window only explains
// and its OK sends nothing; with food alone, the refresh is paid for and sent.
TEST_F(WorldMapFieldTest, ARefreshAsksFirstAndWithoutFoodOnlyTellsWhy) {
  const struct {
    int free_refreshes;
    int food;
    const char* button;
    const char* question;
    bool sent;
  } kCases[] = {
      {1, 0, "Free refresh", "Use a free refresh?", true},
      {0, 0, "Refresh", "food is needed to refresh", false},
      {0, 1'000'000, "Refresh", "food to replace the encounters", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.question);
    server.Edit([&](standins::Account& account) {
      account.lord.free_land_refresh_count = c.free_refreshes;
      account.lord.food = c.food;
    });
    // SetUp has signed in already, but with the old counts; signing in again brings this case's
    // food and free refreshes to the client.
    SignIn();
    // Clears the calls of earlier cases, so that the count below is 0 or 1 for this case alone.
    server.ForgetCalls();
    OpenField();
    player.Tap(c.button);
    player.WaitFor(c.question);
    player.Tap("OK");
    player.WaitUntilGone(c.question);
    // Settling before the count gives an unwanted request the time to show up, which matters for
    // the case that expects none.
    player.Settle();
    EXPECT_EQ(server.Count("land.refresh"), c.sent ? 1 : 0);
    ReturnToStage();
    name_bar_ = std::make_unique<WorldNameBar>(&scene(), world_ani_, FIELD_KIND::World);
    Game().views.world_name_bar = name_bar_.get();
  }
}

TEST_F(WorldMapFieldTest, TheModeSwitchIsRememberedAndItsTrialNoticeShownOnce) {
  SvClientUserDataManager& settings = *SvClientUserDataManager::Get();
  settings.Change([](SvClientUserData& data) {
    data.simple_mode = false;
    data.experience_land_skip = false;
  });
  GameController& game = Game();
  MsgVip& grade = game.config.vips.emplace_back();
  // One id goes to both the grade and the lord, which makes this the lord's grade. It does not
  // allow the simple mode itself, so the switch appears as a trial, bounded by the lord levels set
  // below.
  grade.id = game.lord().vip_id = "TRIAL_GRADE";
  game.config.setting.vip_tour_lv_min = 1;
  game.config.setting.vip_tour_lv_max = game.lord().level + 5;
  OpenField();
  player.Tap("Try");
  player.WaitFor(StringFormat("up to lord level %d", game.lord().level + 5));
  player.Tap("OK");
  player.WaitUntilGone("up to lord level");
  EXPECT_TRUE(settings.data().simple_mode);
  EXPECT_TRUE(settings.data().experience_land_skip);
  // The second tap switches the mode off again. The notice was recorded as seen by the first, so
  // it must not return.
  player.Tap("Try");
  player.WaitUntil("the switch", [&] { return !settings.data().simple_mode; });
  player.Settle();
  EXPECT_FALSE(player.Sees("up to lord level"));
}

TEST_F(WorldMapFieldTest, AGradeThatAllowsTheSimpleModeLaterBringsItsSwitchAtOnce) {
  SvClientUserDataManager::Get()->Change([](SvClientUserData& data) { data.simple_mode = false; });
  OpenField();
  EXPECT_FALSE(player.Sees("Auto"));
  GameController& game = Game();
  MsgVip& grade = game.config.vips.emplace_back();
  grade.id = game.lord().vip_id = "GOLD_GRADE";
  grade.can_land_skip = true;
  // The grade changed while the field was open; letting frames pass is enough for the view to put
  // up its switch, without opening it again.
  player.Settle();
  player.Tap("Auto");
  player.WaitUntil("the switch", [] { return SvClientUserDataManager::Get()->data().simple_mode; });
}

TEST_F(WorldMapFieldTest, APersuasionThatHasRunItsTimeMarksThePrison) {
  server.Edit([](standins::Account& account) {
    account.StartTask("PERSUADE", "captive-1", account.heroes.at(2).id, 0);
  });
  // The task was added after SetUp had signed in, so a second sign-in is needed for the client to
  // learn of it.
  SignIn();
  OpenField();
  EXPECT_FALSE(player.FindAll("Menu_Common:26:3").empty());
}

// The prison takes taps a little below its picture, and lower still with the info layer when the
// laboratory puts the mana stone gauge above it.
TEST_F(WorldMapFieldTest, ThePrisonTakesTapsWhereItsLayerStands) {
  // A limit of 99 keeps the gauge away and a limit of 1 brings it, which moves the tap 40 lower,
  // from 230 to 270.
  const struct {
    int lab_level_limit;
    engine::Vec2 tap;
  } kCases[] = {{99, {170, 230}}, {1, {170, 270}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.lab_level_limit);
    Game().config.setting.elixir_lab_level_limit = c.lab_level_limit;
    server.ForgetCalls();
    OpenField();
    player.TapAt(c.tap);
    player.WaitUntil("the prison", [&] { return server.Count("prison.list") == 1; });
    ReturnToStage();
    name_bar_ = std::make_unique<WorldNameBar>(&scene(), world_ani_, FIELD_KIND::World);
    Game().views.world_name_bar = name_bar_.get();
  }
}

TEST(WorldAreaPositionsTest, PositionsComeFromTheLandsEntryScaledUpFromTheBaseline) {
  const auto file = engine::PropertyList::Parse(R"(<plist><dict>
      <key>Beach</key><array><array>
        <dict><key>PosX</key><string>100</string><key>PosY</key><string>144</string></dict>
        <dict><key>PosX</key><string>3</string></dict>
      </array></array>
      <key>Mountain</key><array><array/><array>
        <dict><key>PosX</key><string>11</string><key>PosY</key><string>943</string></dict>
        <dict><key>PosX</key><string>3e38</string><key>PosY</key><string>1</string></dict>
        <dict><key>PosX</key><string>1</string><key>PosY</key><string>-2000000000</string></dict>
        <dict><key>PosX</key><string>abc</string><key>PosY</key><string>1</string></dict>
        <dict><key>PosX</key><string>1e39</string><key>PosY</key><string>1</string></dict>
        <dict><key>PosX</key><string>nan</string><key>PosY</key><string>1</string></dict>
        <dict><key>PosX</key><string></string><key>PosY</key><string>1</string></dict>
        <dict><key>PosX</key><string>1</string><key>PosY</key><string>-inf</string></dict>
      </array></array></dict></plist>)");
  ASSERT_TRUE(file);
  // The entry (100, 144) becomes (150, 1200): x is 100 * 1.5, and y is measured from the other
  // edge, (944 - 144) * 1.5.
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 0), Point(150, 1200));
  // Any land that is not one of the four others reads the coast's entry.
  EXPECT_EQ(FindSpawnPosition(*file, 7, 0, 0), Point(150, 1200));
  // Fractions are cut off, not rounded: 11 * 1.5 = 16.5 gives 16, and (944 - 943) * 1.5 = 1.5
  // gives 1.
  EXPECT_EQ(FindSpawnPosition(*file, 4, 1, 0), Point(16, 1));
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 1), std::nullopt);  // No PosY.
  EXPECT_EQ(FindSpawnPosition(*file, 0, 0, 2), std::nullopt);  // No such position.
  EXPECT_EQ(FindSpawnPosition(*file, 0, 3, 0), std::nullopt);  // No such field.
  EXPECT_EQ(FindSpawnPosition(*file, 2, 0, 0), std::nullopt);  // No entry for the desert.
  EXPECT_EQ(FindSpawnPosition(*file, 4, 0, -1), std::nullopt);
  // Numbers that no picture's point could be are no entry either.
  EXPECT_EQ(FindSpawnPosition(*file, 4, 1, 1), std::nullopt);
  // The text -2000000000 fits a 32-bit integer by itself, but flipped and scaled it comes to about
  // 3,000,000,000, which does not; the range therefore has to hold for the result too.
  EXPECT_EQ(FindSpawnPosition(*file, 4, 1, 2), std::nullopt);
  // Nor are texts that are no number at all: none of them is the picture's edge.
  for (const int position : {3, 4, 5, 6, 7}) {
    EXPECT_EQ(FindSpawnPosition(*file, 4, 1, position), std::nullopt) << position;
  }
}

// A single dot inside a name is accepted, while two dots together, a slash or a backslash are
// refused, so the name cannot climb out of its folder or step into another.
TEST(WorldAreaPositionsTest, AServerNameThatLeavesItsFolderIsNoFileName) {
  for (const std::string_view name : {"S_1905", "S_GOLD", "S_a.b"})
    EXPECT_TRUE(SvPathGetter::IsBareName(name)) << name;
  for (const std::string_view name : {"", "S_../Common/boss", "S_a/b", "S_a\\b", "S_.."})
    EXPECT_FALSE(SvPathGetter::IsBareName(name)) << name;
}

}  // namespace
