#include <gtest/gtest.h>

#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "World/DungeonArea.h"
#include "World/WorldMapField.h"
#include "animation/AniFileResourceManager.h"
#include "messages/LandMessages.h"
#include "standins/server/services/Dungeon.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;
using standins::DungeonHalls;

TEST(DungeonRules, ARowIsHitByATapInsideTheBandThatHardlyMoved) {
  const std::vector<int> tops{180, 420, 660};
  struct Case {
    Point at;
    int down_y;
    std::optional<int> row;
  };
  const Case cases[] = {
      {{300, 200}, 200, 0},               // The first row.
      {{300, 500}, 495, 1},               // Moved 5 points.
      {{300, 500}, 480, std::nullopt},    // A drag of 20.
      {{300, 179}, 179, std::nullopt},    // Above the band.
      {{300, 1100}, 1100, std::nullopt},  // On the menu bar's strip of a 1280 screen.
      {{300, 950}, 950, std::nullopt},    // Below the last row.
  };
  for (const Case& each : cases) {
    EXPECT_EQ(HitDungeonRow(tops, each.at, each.down_y, 1280), each.row)
        << each.at.x << "," << each.at.y << " from " << each.down_y;
  }
}

TEST(DungeonRules, ABannerIsNumberedByItsPlaceInTheWholeListAndTheTabBySavedPosition) {
  std::vector<MsgDungeon> all(4);
  for (int i = 0; i < 4; ++i) all[static_cast<size_t>(i)].dungeon_id = "D" + std::to_string(i);
  EXPECT_EQ(DungeonBanner(all, all[3]), "Dungeon/banner_dungeon4.png");
  all[1].is_set.devan_invader = true;
  EXPECT_EQ(DungeonBanner(all, all[1]), "Dungeon/banner_dungeon2_no.png");
  EXPECT_EQ(DungeonTabOf(0), 0);
  EXPECT_EQ(DungeonTabOf(102), 1);
  EXPECT_EQ(DungeonTabOf(250), 0);
}

class DungeonAreaTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    world_ani_ = AniFileResourceManager::Get()->GetAnifileData("Common/world_ani");
  }
  DungeonArea& OpenArea() {
    DungeonArea& area =
        OpenAndKeep<DungeonArea>(0, world_ani_, &scene(), EFFECT_SOUND_TYPE::TabSelect);
    player.WaitUntil("the list", [&] { return area.idle(); });
    return area;
  }
  AniFileData* world_ani_ = nullptr;
};

// Two lists in a row show each dungeon once, on the tab that its kind chooses.
TEST_F(DungeonAreaTest, TheListSplitsTheDungeonsByKindAndASecondListReplacesTheFirst) {
  DungeonArea& area = OpenArea();
  ASSERT_EQ(area.current_list().size(), 3u);
  EXPECT_EQ(area.current_list().front().dungeon_id, "CAVE");
  EXPECT_TRUE(player.Sees("Cave of Echoes"));
  EXPECT_FALSE(player.Sees("Whispering Abyss"));
  player.Tap("Special");
  player.WaitUntil("the special tab", [&] { return area.tab() == 1 && area.idle(); });
  ASSERT_EQ(area.current_list().size(), 2u);
  EXPECT_EQ(area.current_list().front().dungeon_id, "ABYSS");
  EXPECT_TRUE(player.Sees("Free entries(2/3)"));
  EXPECT_TRUE(player.Sees("3 entries a day"));
}

// A dungeon beyond the lord's most action points has no button, and its banner says why.
TEST_F(DungeonAreaTest, ADungeonThatAsksForMoreThanTheMostActionPointsIsRefusedAtOnce) {
  OpenArea();
  player.Tap("Heart of Cinders");
  player.WaitFor("This dungeon asks for more action points than you can ever hold.");
  EXPECT_EQ(server.Count("land.dungeonparty"), 0);
}

// With no free entry left every dungeon that is not entered sells one; the counter goes up with
// the purchase, and a refused one ends the dungeons.
TEST_F(DungeonAreaTest, WithNoFreeEntryLeftTheSpecialDungeonsSellOne) {
  server.Edit([](standins::Account& account) { account.State<DungeonHalls>().special_remain = 0; });
  DungeonArea& area = OpenArea();
  player.Tap("Special");
  player.WaitUntil("the special tab", [&] { return area.tab() == 1 && area.idle(); });
  EXPECT_TRUE(player.Sees("Free entries(0/3)"));
  player.Screenshot("dungeon-area-buy");
  // The entry for runes stands at x 558 at its own size; the counter's middle is on y 120.
  const std::vector<support::Seen> buy = player.FindAll("Window_Common:12:27");
  ASSERT_FALSE(buy.empty());
  EXPECT_NEAR(buy.front().bounds.Center().x, 558, 1);
  EXPECT_NEAR(buy.front().bounds.width, 240, 1);  // The frame's own width.
  EXPECT_NEAR(player.Find("Free entries(0/3)")->bounds.Center().y, 120, 1);
  player.Tap("Wyrm's Den");
  player.WaitFor("Buy one more entry for 50 runes?");
  player.Tap("OK");
  player.WaitUntil("the purchase", [&] { return area.special_entries().remain == 1; });
  EXPECT_EQ(server.Last<MsgLandDungeonplayaddRequest>().dungeon_id, "DEN");
  player.WaitFor("Free entries(1/3)");

  server.Break("land.dungeonparty", standins::Fault::Refuse("The gate is shut."));
  player.Tap("Wyrm's Den");
  player.PickHero("Aldric");
  player.WaitFor("There is room for more heroes.\nEnter the dungeon anyway?");
  player.Tap("OK");
  player.WaitUntil("the refusal", [&] { return server.Count("land.dungeonparty") == 1; });
  player.WaitUntil("idle again", [&] { return area.idle(); });
  EXPECT_EQ(area.special_entries().remain, 1) << "a refused party takes no entry";
}

// As the battle scene leaves the game after the cave's third floor: the result, then the chests.
// Another target shows nothing and leaves the list idle.
TEST_F(DungeonAreaTest, AfterABossTheAreaShowsTheResultAndThenTheChests) {
  server.Edit([](standins::Account& account) {
    MsgParty& party = account.parties.emplace_back();
    party.field_id = party.area_name = "CAVE";
    party.hero_ids = {account.heroes.front().id};
    account.State<DungeonHalls>().Dungeon("CAVE").floor = 3;
    standins::AfterDungeonBossFight(account, "CAVE");
  });
  GameController& game = Game();
  game.realm.parties = server.account().parties;  // As the sign-in after them would have it.
  game.SetGameTargetData(game_target::kDungeonBoss, 1, 0);
  game.navigation.dungeon_position = 0;
  auto reward = std::make_shared<FieldReward>(
      PlaceData{.id = "CAVE", .name = "Cave of Echoes", .is_dungeon = true, .round = 3});
  reward->round_clear_reward.type_reward = "GOLD";
  reward->round_clear_reward.value = 5000;
  reward->round_clear_reward.is_set.type_reward = true;
  game.world.field_reward = reward;
  OpenAndKeep<DungeonArea>(0, world_ani_, &scene(), EFFECT_SOUND_TYPE::TabSelect);
  player.WaitFor("Cave of Echoes 3F cleared!");
  EXPECT_TRUE(game.IsNowGameTargetType(game_target::kNone));
  EXPECT_FALSE(game.world.field_reward);
  player.Wait(1s);
  player.TapAt({360, 600});
  player.WaitFor("Choose a chest");

  game.SetGameTargetData(game_target::kPvp, 1, 0);
  DungeonArea& other =
      OpenAndKeep<DungeonArea>(0, world_ani_, &scene(), EFFECT_SOUND_TYPE::TabSelect);
  player.WaitUntil("idle", [&] { return other.idle(); });
  EXPECT_TRUE(game.IsNowGameTargetType(game_target::kNone));

  // A win whose reply left no reward record is told as a win, from the dungeon's own row.
  ASSERT_FALSE(player.Sees("Cave of Echoes 3F cleared!"));
  game.SetGameTargetData(game_target::kDungeonBoss, 1, 0);
  OpenAndKeep<DungeonArea>(0, world_ani_, &scene(), EFFECT_SOUND_TYPE::TabSelect);
  player.WaitFor("Cave of Echoes 3F cleared!");
  EXPECT_FALSE(player.Sees("The boss stands."));
}

// An invader who holds an entered dungeon marks its row, and is fought before the floor opens.
TEST_F(DungeonAreaTest, AnInvaderHoldsItsDungeonAndIsFoughtFirst) {
  server.Edit([](standins::Account& account) {
    MsgParty& party = account.parties.emplace_back();
    party.field_id = party.area_name = "CAVE";
    party.hero_ids = {account.heroes.front().id};
    MsgDungeon& cave = account.State<DungeonHalls>().Dungeon("CAVE");
    cave.floor = 2;
    cave.devan_invader.field_id = "CAVE";
    cave.devan_invader.name = "Grimjaw";
    cave.devan_invader.level = 12;
    cave.devan_invader.heroes = {account.heroes.back()};
    cave.is_set.devan_invader = true;
  });
  Game().realm.parties = server.account().parties;
  OpenArea();
  player.Screenshot("dungeon-area-invader");
  EXPECT_TRUE(player.Sees("Grimjaw Lv.12"));
  EXPECT_TRUE(player.SeesExactly("Attack"));
  EXPECT_FALSE(player.FindAll("Dungeon/banner_dungeon1_no.png").empty());
  // The invader's name on his plate, right of his card.
  const std::vector<support::Seen> plate = player.FindAll("world_ani:16:3");
  ASSERT_FALSE(plate.empty());
  const engine::Rect name = player.Find("Grimjaw Lv.12")->bounds;
  EXPECT_NEAR(name.Center().x, plate.front().bounds.Center().x, 1);
  EXPECT_NEAR(name.Center().y, plate.front().bounds.Center().y, 1);
  player.Tap("Cave of Echoes");
  player.WaitFor("Battle Tactics");
  EXPECT_EQ(server.Count("land.dungeonspawns"), 0) << "no floor before the invader is beaten";
}

// The unit's picture on a banner explains the dungeon's effect, in the words of the texts.
TEST_F(DungeonAreaTest, AUnitEffectIsExplainedInAWindowOfItsOwn) {
  DungeonArea& area = OpenArea();
  player.Tap("Dungeon/UNIT_BUFF_PIKEMAN.png");
  player.WaitFor("Dungeon Effect");
  player.Settle();
  player.Screenshot("dungeon-unit-effect");
  EXPECT_TRUE(player.Sees("Melee Upgrade"));
  EXPECT_TRUE(player.Sees("Melee deal 20% more damage."));
  EXPECT_EQ(server.Count("land.dungeonparty"), 0);
  player.Tap("OK");
  player.WaitUntil("idle again", [&] { return area.idle(); });
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Choose a Hero")) << "the tap on the picture was not one on its row";
}

TEST_F(DungeonAreaTest, ARefusedListEndsTheDungeons) {
  server.Break("land.dungeon", standins::Fault::Refuse("The dungeons are closed."));
  OpenAndKeep<DungeonArea>(0, world_ani_, &scene(), EFFECT_SOUND_TYPE::TabSelect);
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
}

}  // namespace
