// The world map from the city: a land opens its fields, a field without a party asks for heroes
// first, and the party explores the field's encounters.
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LandMessages.h"
#include "standins/server/services/WorldMap.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

class WorldMapJourney : public support::Journey {
 protected:
  void EnterWorld() {
    EnterCity();
    player.Tap("World");
    player.WaitUntil("the lands", [&] { return server.Count("land.index") == 1; });
    player.WaitFor("Coast");
    player.Settle();
  }
  // Aldric camps alone on the coast's first field, as a party sent there earlier.
  static void CampOnTidewaterFlats(standins::Account& account) {
    MsgParty party;
    party.field_id = "COAST_1";
    party.area_name = "Tidewater Flats";
    party.hero_ids = {account.HeroNamed("Aldric").id};
    account.Camp(std::move(party));
  }
  // Explores an encounter that asks first, with the hero named when it asks for one, and waits for
  // the server's answer to the field's first exploration.
  void Explore(std::string_view encounter, std::string_view hero = {}) {
    player.Tap(encounter);
    player.Tap("Explore");
    if (!hero.empty()) player.PickHero(hero);
    player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
  }
  // From the city into the coast's first field, until the encounter named is shown.
  void OpenTidewaterFlats(std::string_view encounter) {
    EnterWorld();
    player.Tap("Coast");
    player.WaitFor("Tidewater Flats");
    player.Wait(1s);
    player.Tap("Tidewater Flats");
    player.WaitFor(encounter);
    player.Wait(1s);
  }
};

TEST_F(WorldMapJourney, APartyCampsOnAFieldAndExploresItsTreasure) {
  EnterWorld();
  player.Screenshot("world-lands");
  EXPECT_TRUE(player.Sees("Mountain"));
  // A land's name stands in the middle of its plate, the coast's at (591, 617).
  const engine::Rect coast = player.Find("Coast")->bounds;
  EXPECT_NEAR(coast.Center().x, 591, 1);
  EXPECT_NEAR(coast.Center().y, 617, 1);

  player.Tap("Coast");
  player.WaitFor("Saltmarsh Reach");
  player.Wait(1s);
  player.Screenshot("world-area");
  EXPECT_EQ(server.Last<MsgLandAreaRequest>().area_id, "COAST");
  EXPECT_TRUE(player.Sees("Tidewater Flats"));

  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
  // No supporter joins the party.
  player.WaitFor("Heroes lent by other lords");
  player.Tap("Select");
  player.WaitUntil("the party", [&] { return server.Count("land.setparty") == 1; });
  EXPECT_EQ(server.Last<MsgLandSetpartyRequest>().field_id, "COAST_1");
  player.WaitFor("Wolf den");
  player.Wait(1s);
  player.Screenshot("world-field-journey");
  EXPECT_TRUE(player.Sees("40%"));

  player.Tap("Silver");
  player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
  // The silver's popup shows gold, which its words account for.
  player.WaitFor("changed it for gold.");
  player.Wait(4s);
  player.Settle();
  EXPECT_TRUE(player.Sees("50%"));
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);

  // Back to the list, whose gauge has risen with the field's.
  player.PressBack();
  player.WaitFor("Saltmarsh Reach");
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("50%"));
  player.PressBack();
  player.WaitFor("Mountain");
  player.Wait(1s);
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
}

// A party sent to a field is out of the city: the army counts its troops in camps, and the roster
// and the hero's page name the land where it camps, as the server holds them: the roster by the
// party's name as it stands, the page in words.
TEST_F(WorldMapJourney, APartySentToAFieldIsCountedInCampsAndNamedAtItsField) {
  EnterWorld();
  player.Tap("Coast");
  player.WaitFor("Tidewater Flats");
  player.Wait(1s);
  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
  player.WaitFor("Heroes lent by other lords");
  player.Tap("Select");
  player.WaitUntil("the party", [&] { return server.Count("land.setparty") == 1; });
  player.WaitFor("Wolf den");
  player.Wait(1s);
  for (const char* back : {"Saltmarsh Reach", "Mountain"}) {
    player.PressBack();
    player.WaitFor(back);
    player.Wait(1s);
  }
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();

  // The heroes that the server holds in the camp, whom the picker's choice sent there.
  standins::Account account = server.account();
  ASSERT_EQ(account.parties.size(), 1u);
  std::vector<MsgHero> camped;
  for (const std::string& id : account.parties.front().hero_ids) {
    const MsgHero& hero = account.Hero(id);
    EXPECT_TRUE(hero.is_locked) << hero.name << " is held in the camp";
    camped.push_back(hero);
  }
  ExpectHeldOutOfTheCity(camped, "Tidewater Flats", "Tidewater Flats", "a-camp");
}

// The wolf den's troops join the hero chosen for it, as far as his ranks have room, and the
// popup says how many.
TEST_F(WorldMapJourney, TheWolfDenBringsItsTroopsToTheHeroChosen) {
  server.Edit([](standins::Account& account) {
    MsgHero& aldric = account.HeroNamed("Aldric");
    aldric.unit_count = aldric.unit_max - 100;
    CampOnTidewaterFlats(account);
  });
  OpenTidewaterFlats("Wolf den");
  const MsgHero before = server.account().HeroNamed("Aldric");
  Explore("Wolf den", "Aldric");
  EXPECT_EQ(server.Last<MsgLandPioneerRequest>().hero_id, before.id);
  player.WaitFor("30 troops joined Aldric.");
  EXPECT_TRUE(player.Sees("+ 30"));
  player.Screenshot("world-field-wolf-den");
  EXPECT_EQ(server.account().HeroNamed("Aldric").unit_count, before.unit_count + 30);
}

// A hero at full ranks takes no troops from the den, and the popup says so.
TEST_F(WorldMapJourney, TheWolfDenTellsAHeroAtFullRanksThatNoTroopsJoined) {
  server.Edit(CampOnTidewaterFlats);
  OpenTidewaterFlats("Wolf den");
  const MsgHero before = server.account().HeroNamed("Aldric");
  ASSERT_EQ(before.unit_count, before.unit_max);
  Explore("Wolf den", "Aldric");
  const std::string_view told = "Aldric's ranks are full: no troops joined.";
  player.WaitFor(told);
  player.Wait(300ms);  // Unfolded.
  player.Screenshot("world-field-wolf-den-full");
  EXPECT_EQ(server.account().HeroNamed("Aldric").unit_count, before.unit_count);

  // The whole report stands clear of the icon above it and of the panel's lower edge.
  const engine::Rect text = player.Find(told)->bounds;
  const auto panel = player.Find("reward_popup:0:0"), icon = player.Find("reward_popup:1:6");
  ASSERT_TRUE(panel && icon);
  EXPECT_GE(text.y, icon->bounds.MaxY());
  EXPECT_LE(text.MaxY(), panel->bounds.MaxY() - 12);
}

// The bone field's lesson raises the power of the hero chosen for it, and the popup says by how
// much.
TEST_F(WorldMapJourney, TheBoneFieldRaisesThePowerOfTheHeroChosen) {
  server.Edit(CampOnTidewaterFlats);
  OpenTidewaterFlats("Bone field");
  const MsgHero before = server.account().HeroNamed("Aldric");
  Explore("Bone field", "Aldric");
  player.WaitFor("Aldric's power rose by 1.");
  EXPECT_TRUE(player.Sees("+ 1"));
  player.Screenshot("world-field-bone-field");
  EXPECT_EQ(server.account().HeroNamed("Aldric").pow_bonus, before.pow_bonus + 1);
  EXPECT_EQ(Game().GetHero(before.id)->pow_bonus, before.pow_bonus + 1);
}

// The field's last encounter wakes its raiders: the popup says so before the field closes, and
// the party, still camped, meets them from the list with its troops.
TEST_F(WorldMapJourney, RaidersWokenByTheLastEncounterAreToldOfAndMetByTheCampedParty) {
  server.Edit([](standins::Account& account) {
    CampOnTidewaterFlats(account);
    std::erase_if(account.State<standins::WorldLands>().Spawns("COAST_1"),
                  [](const MsgSpawn& spawn) { return spawn.name != "Old oak"; });
  });
  OpenTidewaterFlats("Old oak");
  player.Settle();
  Explore("Old oak");
  player.WaitFor("Grave Robbers followed its gleam, and now camp on the field.");
  player.Screenshot("world-field-raiders-woken");
  player.WaitFor("Saltmarsh Reach", 600);
  player.Wait(2s);
  player.Settle();
  EXPECT_TRUE(player.Sees("Grave Robbers")) << "the list shows the raiders on the field";
  player.Tap("Tidewater Flats");
  player.WaitFor("Battle Tactics");
  player.Tap("In camps");
  player.WaitFor("Break Camp");
  player.Settle();
  player.Screenshot("world-field-camp-before-raiders");
  EXPECT_TRUE(player.Sees("Aldric")) << "the party still camps on the field";
  EXPECT_FALSE(player.Sees("0/0"));
}

// A won fight with the raiders on a field leaves the party in its camp, with its troops, for the
// field's encounters and its boss.
TEST_F(WorldMapJourney, AFightWithTheRaidersLeavesThePartyInItsCamp) {
  server.Edit([](standins::Account& account) {
    CampOnTidewaterFlats(account);
    standins::WakeInvader(account, account.State<standins::WorldLands>().Field("COAST_1"));
  });
  EnterWorld();
  player.Tap("Coast");
  player.WaitFor("Tidewater Flats");
  player.Wait(1s);
  // The raiders are one size in every window before the battle and in it, as the boss is.
  const int64_t raiders_hp =
      server.account().State<standins::WorldLands>().Field("COAST_1").devan_invader.hp;
  ASSERT_GT(raiders_hp, 0);
  FightTheBoss("Tidewater Flats", "world-invader-result", raiders_hp);
  EXPECT_EQ(server.Count("land.invader"), 1);
  player.PressBack();
  player.Wait(5s);
  player.Settle();
  player.Tap("Tidewater Flats");
  player.WaitFor("Wolf den");
  player.Tap("Camp");
  player.WaitFor("In camps");
  player.Settle();
  player.Screenshot("world-field-camp-after-raiders");
  EXPECT_TRUE(player.Sees("Aldric")) << "the party still camps on the field";
  EXPECT_FALSE(player.Sees("0/0"));
}

// A field whose gauge is full calls out its boss, whom the party camped there fights: the result
// names the boss and its fame, and the way back shows the round's reward, which is paid.
TEST_F(WorldMapJourney, AFieldsBossIsFoughtAndTheRoundsRewardPaid) {
  server.Edit([](standins::Account& account) {
    MsgParty& party = account.parties.emplace_back();
    party.field_id = "COAST_1";
    party.area_name = "Tidewater Flats";
    party.hero_ids = {account.heroes.front().id};
    MsgField& field = account.State<standins::WorldLands>().Field("COAST_1");
    field.pioneer_point = field.pioneer_point_max;
  });
  EnterWorld();
  player.Tap("Coast");
  player.WaitFor("Saltmarsh Reach");
  player.Wait(1s);
  player.Tap("Tidewater Flats");
  player.WaitUntil("the field", [&] { return server.Count("land.spawns") == 1; });
  player.Wait(2s);
  player.Settle();
  player.Screenshot("world-field-full");
  player.Tap("Boss");
  player.WaitUntil("the boss", [&] { return server.Count("land.fieldproceed") == 1; });
  player.Wait(3s);
  player.Settle();
  player.Screenshot("world-field-boss");
  // One boss, one size: the server's figure in every window before the battle and in it.
  const int64_t boss_hp =
      server.account().State<standins::WorldLands>().Field("COAST_1").field_boss.hp;
  ASSERT_GT(boss_hp, 0);
  const MsgLord before = FightTheBoss("Field boss", "world-boss-result", boss_hp);
  const int64_t fought_at = server.account().now;
  EXPECT_TRUE(player.Sees("Victory"));
  EXPECT_TRUE(player.Sees("Lv.13 Drowned King"));
  EXPECT_EQ(Fighters(false), Sent(server.Last<MsgLandBossRequest>()));
  EXPECT_TRUE(player.Sees("+ 120"));
  player.Tap("Close");
  player.WaitFor("Tidewater Flats is cleared!", 1200);
  player.Wait(500ms);
  player.Screenshot("world-area-boss-cleared");
  EXPECT_TRUE(player.Sees("12,000"));
  EXPECT_EQ(Game().lord().gold, before.gold + 12000);
  EXPECT_EQ(Game().lord().fame, before.fame + 120);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  EXPECT_EQ(server.account().State<standins::WorldLands>().Field("COAST_1").round, 2);

  // The mail keeps the battle as its result showed it, and replays it so.
  player.TapAt({360, 600});
  player.WaitUntilGone("Tidewater Flats is cleared!");
  ExpectReportedInTheMail({"Victory over Lv.13 Drowned King"}, fought_at,
                          {"Victory", "Lv.13 Drowned King", "+ 120"}, "world-boss-mail");
}

// As the battle scene leaves it after a won field boss: the map reopens the land without a tap.
void AsAfterTheBossOfTheFirstField() {
  GameController& game = Game();
  game.SetGameTargetData(game_target::kBoss, 1, 0);
  game.navigation.land_index = 0;
  game.navigation.field_index = 0;
  MsgField field;
  field.field_id = "COAST_1";
  field.name = "Tidewater Flats";
  field.round = 1;
  auto reward = std::make_shared<FieldReward>(field);
  reward->round_clear_reward.type_reward = "GOLD";
  reward->round_clear_reward.value = 12000;
  reward->round_clear_reward.is_set.type_reward = true;
  game.world.field_reward = reward;
}

TEST_F(WorldMapJourney, AfterABossTheLandReopensOnItsResult) {
  EnterCity();
  AsAfterTheBossOfTheFirstField();
  Scenes().SceneChange(SCENE_WORLDMAP);
  player.WaitFor("Tidewater Flats is cleared!");
  player.Wait(500ms);
  player.Screenshot("world-area-boss-won");
  EXPECT_EQ(server.Count("land.area"), 1);
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  EXPECT_FALSE(Game().world.field_reward);
  player.TapAt({360, 600});
  player.WaitUntilGone("Tidewater Flats is cleared!");
  EXPECT_TRUE(player.Sees("Saltmarsh Reach"));
}

// A refused list after the battle shows the lands, and does not ask again and again.
TEST_F(WorldMapJourney, ARefusedListAfterABossLeavesTheLandsUsable) {
  EnterCity();
  AsAfterTheBossOfTheFirstField();
  server.Break("land.area", standins::Fault::Refuse("The tide is in."));
  Scenes().SceneChange(SCENE_WORLDMAP);
  player.WaitUntil("the refusal", [&] { return server.Count("land.area") == 1; });
  player.Wait(3s);
  player.Settle();
  EXPECT_EQ(server.Count("land.area"), 1);
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  // The server's word goes at a tap, which lands on the closed mountain.
  player.TapAt({360, 600});
  player.Tap("Coast");
  player.WaitUntil("the list again", [&] { return server.Count("land.area") == 2; });
  player.WaitFor("Saltmarsh Reach");
}

TEST_F(WorldMapJourney, AClosedLandTakesNoTap) {
  EnterWorld();
  player.Tap("Mountain");
  player.Wait(1s);
  EXPECT_EQ(server.Count("land.area"), 0);
}

}  // namespace
