// The new world from the city: its season map around the home castle, a typed jump to a gold mine,
// the march that gathers it, its party held out of the city from the moment it leaves until it is
// called home, the march sped up from its details and its pot left from the pot's camp, the
// central castle's season and rankings, the castle's move that the server refuses, the mini map's
// jump, and the wonder event's phase, with an invader fought through the window before a battle
// whose season points the castle then counts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "animation/DesignSpace.h"
#include "messages/WorldmapMessages.h"
#include "standins/server/World.h"
#include "support/Journey.h"

namespace {

class NewWorldJourney : public support::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.EditReply<MsgWorldmapIndexResponse>([this](auto& reply) { objects_ = reply.objects; });
  }

  void EnterNewWorld() {
    EnterCity();
    player.Tap("New World");
    player.WaitFor("My castle");
    player.WaitFor("X:65 Y:71");
    player.Settle();
  }

  // The nearest object of a kind to the home castle that nobody holds.
  MsgWorldMapObject Nearest(std::string_view kind) const {
    MsgWorldMapObject nearest;
    int best = 1000;
    for (const MsgWorldMapObject& object : objects_) {
      const int distance = std::abs(object.x - 65) + std::abs(object.y - 71);
      if (object.type_object == kind && object.name.empty() && distance < best) {
        best = distance;
        nearest = object;
      }
    }
    return nearest;
  }

  void TypeInto(std::string_view box, int value) {
    player.Tap(box);
    player.Type(std::to_string(value));
    player.PressEnter();
    player.WaitFor(std::to_string(value));
  }

  // Types the tile's coordinates into the jump window, and goes there.
  void JumpTo(const MsgWorldMapObject& object) {
    int x = 0, y = 0;
    const std::string here = player.Find("X:")->text;
    ASSERT_EQ(std::sscanf(here.c_str(), "X:%d Y:%d", &x, &y), 2) << here;
    player.Tap(here);
    player.WaitFor("Go to a place");
    TypeInto(std::to_string(x), object.x);
    TypeInto(std::to_string(y), object.y);
    player.Tap("Go there");
    player.WaitUntilGone("Go to a place");
    player.Settle();
  }

  void TapMiddle() { player.TapAt({360, static_cast<float>(ScreenHeight()) / 2}); }

  // The pot in the middle of the screen, by a recommended party.
  void Gather() {
    TapMiddle();
    player.WaitFor("Gather");
    player.Screenshot("newworld-menu");
    player.Tap("Gather");
    player.WaitFor("Auto");
    player.Tap("Auto");
    player.Tap("Attack");
    player.WaitFor("Gold mine");
  }

  static std::string CountOf(int count, int most) { return fmt::format("{}/{}", count, most); }

  // The troops of some heroes, as the army writes them.
  static std::string TroopsOf(const standins::Account& account,
                              const std::vector<std::string>& hero_ids) {
    int count = 0, most = 0;
    for (const MsgHero& hero : account.heroes) {
      if (std::ranges::find(hero_ids, hero.id) == hero_ids.end()) continue;
      count += hero.unit_count;
      most += hero.unit_max;
    }
    return CountOf(count, most);
  }

  void ExpectArmy(const ArmyFigures& figures, std::string_view shot) {
    player.Tap("Troops");
    player.WaitFor("All troops");
    player.Screenshot(shot);
    EXPECT_TRUE(player.SeesOnRowOf(figures.in_camps, "In camps", 10)) << figures.in_camps;
    EXPECT_TRUE(player.SeesOnRowOf(figures.in_the_city, "In the city", 10)) << figures.in_the_city;
    player.PressBack();
    player.WaitUntilGone("All troops");
  }

  static std::string WithCommas(int value) {
    std::string digits = std::to_string(value);
    for (int at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
  }

  // Leaves the map, lets the two hours pass after which the wonders' event opens, and comes back
  // to the map once its opening has played.
  void EnterTheEventsFirstPhase() {
    player.PressBack();
    player.WaitUntilGone("My castle");
    clock.Advance(2h);
    player.Tap("New World");
    player.WaitFor("The wonders must be cleaned!");
    player.Screenshot("newworld-phase");
    player.WaitUntilGone("The wonders must be cleaned!");
    player.Settle();
  }

  // From the invader's tactics to the battle's result, by a recommended party.
  void AttackFromTheTactics() {
    player.Tap("Attack");
    player.WaitFor("Auto");
    player.Tap("Auto");
    player.Tap("Attack");
    player.WaitFor("Battle Result", kBattleFrames);
  }

  // The central castle, at the middle of the map, on its season's page.
  void OpenTheCentralCastle() {
    MsgWorldMapObject castle;
    castle.x = 63;
    castle.y = 61;
    JumpTo(castle);
    TapMiddle();
    player.WaitFor("Central Castle");
    player.WaitFor("Season of Ash at the Central Castle");
  }

  // The central castle's page and both its rankings at the player's own rank show his
  // contribution and his legion's, as `own` and `legion`.
  void ExpectContributions(int own, int legion, std::string_view shot) {
    OpenTheCentralCastle();
    player.Settle();
    player.Screenshot(shot);
    EXPECT_TRUE(player.SeesOnRowOf(WithCommas(own), "Your contribution", 10)) << own;
    EXPECT_TRUE(player.SeesOnRowOf(WithCommas(legion), "Your legion's contribution", 10)) << legion;
    const MsgLord lord = server.account().lord;
    player.Tap("Rankings");
    player.WaitFor("Season of Ash Rankings");
    player.Tap("My rank");
    player.WaitFor("Top 100");
    player.Settle();
    EXPECT_TRUE(player.SeesOnRowOf(WithCommas(legion), lord.family_name, 10)) << legion;
    const int lords = server.Count("ranking.worldmaplord");
    player.Tap("Lords");
    player.WaitUntil("the lords' ranking",
                     [&] { return server.Count("ranking.worldmaplord") > lords; });
    player.Settle();
    player.Screenshot(std::string(shot) + "-lords");
    EXPECT_TRUE(player.SeesOnRowOf(WithCommas(own), lord.name, 10)) << own;
    player.PressBack();
    player.WaitUntilGone("Central Castle");
    player.Settle();
  }

  std::vector<MsgWorldMapObject> objects_;
};

TEST_F(NewWorldJourney, AGoldMineIsFoundByItsCoordinatesAndGatheredByAMarch) {
  EnterNewWorld();
  EXPECT_EQ(server.Count("worldmap.index"), 1);
  player.Screenshot("newworld-scene");
  const MsgWorldMapObject mine = Nearest("RES_GOLD");
  ASSERT_FALSE(mine.place_id.empty());

  JumpTo(mine);
  const MsgWorldmapScanRequest scan = server.Last<MsgWorldmapScanRequest>();
  EXPECT_EQ(scan.x, mine.x);
  EXPECT_EQ(scan.y, mine.y);
  EXPECT_TRUE(player.Sees(fmt::format("X:{} Y:{}", mine.x, mine.y)));

  Gather();
  EXPECT_EQ(server.Last<MsgWorldmapDetailRequest>().x, mine.x);
  const MsgWorldmapActionRequest march = server.Last<MsgWorldmapActionRequest>();
  EXPECT_EQ(march.action_id, "TAKE_GOLD");
  EXPECT_FALSE(march.hero_ids.empty());
  EXPECT_TRUE(player.Sees("Our march")) << "a gathering march is marked as a march, not a battle";
  player.Screenshot("newworld-march");

  clock.Advance(2min);
  player.WaitUntil("the arrival", [this] { return server.Count("worldmap.recent") > 0; });
  player.WaitUntilGone("Gold mine");
  player.Settle();
  EXPECT_TRUE(player.Sees(server.account().lord.name));
}

// A party gathering at a pot is out of the city: the army counts its troops in camps, the roster
// and the hero's page say that it marches, as the server holds its heroes.
TEST_F(NewWorldJourney, AGatheringPartyIsCountedInCampsAndShownOnTheMarch) {
  EnterNewWorld();
  const MsgWorldMapObject mine = Nearest("RES_GOLD");
  ASSERT_FALSE(mine.place_id.empty());
  JumpTo(mine);
  Gather();
  clock.Advance(2min);
  player.WaitUntil("the arrival", [this] { return server.Count("worldmap.recent") > 0; });
  player.WaitUntilGone("Gold mine");
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();

  standins::Account account = server.account();
  std::vector<MsgHero> gathering;
  for (const std::string& id : server.Last<MsgWorldmapActionRequest>().hero_ids) {
    const MsgHero& hero = account.Hero(id);
    EXPECT_TRUE(hero.is_locked && hero.is_map_party) << hero.name << " is held at the mine";
    gathering.push_back(hero);
  }
  ASSERT_FALSE(gathering.empty());
  // The march's reply carries no heroes: the client hears of them from the roster's list.
  player.Tap("Heroes");
  player.WaitFor(gathering.front().name);
  player.Settle();
  player.PressBack();
  player.WaitUntilGone(gathering.front().name);
  ExpectHeldOutOfTheCity(gathering, "Marching", "Marching", "a-gathering");
}

// The moment a march leaves, the army counts its party in camps, with no hero list loaded since;
// once the party is called back and home, its troops are in the city again. The figures are the
// server's own.
TEST_F(NewWorldJourney, AMarchingPartyIsAwayAtOnceAndInTheCityOnceItIsHome) {
  EnterNewWorld();
  const MsgWorldMapObject mine = Nearest("RES_GOLD");
  ASSERT_FALSE(mine.place_id.empty());
  JumpTo(mine);
  Gather();
  const std::vector<std::string> sent = server.Last<MsgWorldmapActionRequest>().hero_ids;
  ASSERT_FALSE(sent.empty());
  const int lists = server.Count("hero.index");
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();
  const ArmyFigures away = ArmyOf(server.account());
  EXPECT_EQ(away.in_camps, TroopsOf(server.account(), sent)) << "the server holds the party";
  ExpectArmy(away, "army-at-once-after-a-march");

  player.Tap("New World");
  player.WaitFor("My castle");
  player.Settle();
  player.Tap("March details");
  player.WaitFor("On the march");
  player.Tap("Call back");
  player.WaitFor("Call this party back to your castle?");
  player.Tap("Call back");
  player.WaitUntil("the recall", [this] { return server.Count("worldmap.recall") == 1; });
  player.WaitUntilGone("On the march");
  clock.Advance(2min);
  player.WaitUntil("the party home", [&] {
    return std::ranges::none_of(
        sent, [&](const std::string& id) { return server.account().Hero(id).is_map_party; });
  });
  player.WaitUntil("the heroes' list", [&] { return server.Count("hero.index") > lists; });
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();
  const ArmyFigures home = ArmyOf(server.account());
  EXPECT_EQ(home.in_camps, "0/0");
  ExpectArmy(home, "army-once-the-party-is-home");
}

TEST_F(NewWorldJourney, AMarchIsSpedUpAndItsPotLeftFromItsCamp) {
  EnterNewWorld();
  const MsgWorldMapObject mine = Nearest("RES_GOLD");
  ASSERT_FALSE(mine.place_id.empty());
  JumpTo(mine);
  Gather();

  player.Tap("March details");
  player.WaitFor("On the march");
  EXPECT_TRUE(player.Sees(fmt::format("Your party marches on Gold mine({}, {}).", mine.x, mine.y)));
  player.Screenshot("newworld-march-detail");
  player.Tap("Speed up");
  player.WaitFor("Finish this march now");
  player.Tap("Speed up");
  player.WaitUntil("the speed-up", [this] { return server.Count("worldmap.quicken") == 1; });
  EXPECT_FALSE(server.Last<MsgWorldmapQuickenRequest>().task_id.empty());
  player.WaitUntilGone("On the march");

  clock.Advance(2min);
  player.WaitUntil("the arrival", [this] { return server.Count("worldmap.recent") > 0; });
  player.WaitUntilGone("Gold mine");
  player.Settle();
  // Long enough at 120 a minute a level for the party to fill what it can carry.
  clock.Advance(20min);
  TapMiddle();
  player.WaitFor("Info");
  player.Tap("Info");
  player.WaitFor(fmt::format("Your party gathers at Gold mine({},{}).", mine.x, mine.y));
  player.Screenshot("newworld-own-pot");
  EXPECT_TRUE(player.Sees("Carry limit:5000"));
  EXPECT_TRUE(player.SeesExactly("5000/")) << "gathered as far as the party can carry";
  player.Tap("Camp");
  player.WaitFor("Break Camp");
  player.Screenshot("newworld-pot-camp");
  const int gold = Game().lord().gold;
  player.Tap("Break Camp");
  player.WaitFor("Leave this site?");
  const int lists = server.Count("hero.index");
  player.Tap("OK");
  player.WaitUntil("the retreat", [this] { return server.Count("worldmap.retreat") == 1; });
  const MsgWorldmapRetreatRequest retreat = server.Last<MsgWorldmapRetreatRequest>();
  EXPECT_EQ(retreat.x, mine.x);
  EXPECT_EQ(retreat.y, mine.y);
  player.WaitUntilGone("In camps");
  player.Settle();
  EXPECT_FALSE(player.Sees("Resource"));
  EXPECT_EQ(Game().lord().gold, gold + 5000) << "the gold gathered comes home with the party";
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  // And so do its heroes.
  player.WaitUntil("the heroes' list", [&] { return server.Count("hero.index") > lists; });
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.Settle();
  const ArmyFigures home = ArmyOf(server.account());
  EXPECT_EQ(home.in_camps, "0/0");
  ExpectArmy(home, "army-once-the-pot-is-left");
}

TEST_F(NewWorldJourney, TheCastleShowsTheSeasonOnceAndItsRankingsAndRewards) {
  EnterNewWorld();
  OpenTheCentralCastle();
  player.Screenshot("newworld-castle");
  // The treasury towards the next financial level is the world's, in the castle and in a policy.
  const standins::World::Treasury treasury = server.account().State<standins::World>().treasury;
  const std::string gold = WithCommas(treasury.gold);
  const std::string next = "/ " + WithCommas(treasury.next_gold);
  EXPECT_TRUE(player.Sees(gold + " " + next));
  // A national policy at its top level.
  player.Tap("MAX");
  player.WaitFor("Healers' Guild");
  player.Settle();
  EXPECT_TRUE(player.Sees("Healers' Guild: level 5."));
  EXPECT_TRUE(player.Sees(gold));
  EXPECT_TRUE(player.Sees(next));
  player.Screenshot("newworld-castle-policy");
  player.Tap("OK");
  player.WaitUntilGone("Healers' Guild");
  player.WaitFor("Season of Ash at the Central Castle");
  player.Tap("Rankings");
  player.WaitFor("Season of Ash Rankings");
  player.Tap("Lords");
  player.WaitUntil("the lords' ranking",
                   [this] { return server.Count("ranking.worldmaplord") == 1; });
  player.Tap("Rewards");
  player.WaitFor("When the season ends");
  player.Screenshot("newworld-castle-rewards");
  player.PressBack();
  player.WaitUntilGone("When the season ends");
  player.Tap("Audience");
  player.WaitFor("Season of Ash at the Central Castle");
  EXPECT_EQ(server.Count("worldmap.score"), 1);
  player.PressBack();
  player.WaitUntilGone("Central Castle");
  player.Settle();
  EXPECT_TRUE(player.Sees("My castle"));
}

TEST_F(NewWorldJourney, ARefusedMoveLeavesTheMapToPanAndTheMiniMapJumps) {
  EnterNewWorld();
  TapMiddle();
  player.WaitFor("Move");
  player.Tap("Move");
  player.WaitFor("Move");
  player.Drag({500, 700}, {300, 500}, 12);
  player.Settle();
  server.Break("worldmap.move", standins::Fault::Refuse("The castle cannot stand there."));
  player.Tap("Move");
  player.WaitFor("Move the castle");
  player.Tap("OK");
  player.WaitFor("The castle cannot stand there.");
  player.WaitUntilGone("The castle cannot stand there.");
  player.Settle();
  EXPECT_EQ(server.Count("worldmap.move"), 1);
  const auto before = player.Find("X:");
  player.Drag({300, 800}, {600, 400}, 12);
  player.Settle();
  EXPECT_FALSE(player.SeesExactly(before->text)) << "the map no longer pans";

  player.Tap("Mini map");
  player.WaitFor("My castle");
  player.Settle();
  player.Screenshot("newworld-minimap");
  const int scans = server.Count("worldmap.scan");
  player.TapAt({300, 500});
  player.TapAt({305, 505});
  player.WaitUntil("the jump", [&] { return server.Count("worldmap.scan") > scans; });
  player.Settle();
}

// The season's event opens its first phase two hours after the map was first shown: the map
// then plays the phase's opening, an invader is fought from the window before a battle, and the
// end of the phase sends the player back to the city.
TEST_F(NewWorldJourney, AnInvaderIsFoughtThroughTheTacticsWindowWhileThePhaseRuns) {
  EnterNewWorld();
  EXPECT_FALSE(player.Sees("The wonders must be cleaned!"));
  EnterTheEventsFirstPhase();
  EXPECT_TRUE(player.Sees("X:65 Y:71")) << "the map is free once the opening has played";

  const MsgWorldMapObject invader = Nearest("INVADER");
  ASSERT_FALSE(invader.place_id.empty());
  JumpTo(invader);
  TapMiddle();
  player.WaitFor("Battle Tactics");
  EXPECT_EQ(server.Last<MsgWorldmapInvaderdetailRequest>().invader_id, invader.place_id);
  EXPECT_EQ(server.Count("worldmap.detail"), 0) << "an invader is fought, not asked about";
  player.Screenshot("newworld-invader-tactics");
  // The beast pictured is the invader, of its level.
  EXPECT_TRUE(player.Sees(fmt::format("Lv.{} Ravager", invader.building_level)));
  EXPECT_FALSE(player.Sees("Magnus"));
  const int refreshes = server.Count("worldmap.recent");
  const MsgLord before = server.account().lord;
  AttackFromTheTactics();
  const MsgWorldmapInvaderattackRequest attack = server.Last<MsgWorldmapInvaderattackRequest>();
  EXPECT_EQ(attack.invader_id, invader.place_id);
  EXPECT_EQ(attack.event_id, "SEASON-1");
  EXPECT_FALSE(attack.hero_ids.empty());
  player.WaitFrames(50);
  player.Screenshot("newworld-invader-result");
  // The invader fought is the one on the map, and the spoils shown are paid, for its morale.
  EXPECT_TRUE(player.Sees(fmt::format("Lv.{} Ravager", invader.building_level)));
  EXPECT_EQ(Fighters(false), Sent(attack));
  EXPECT_TRUE(player.Sees("+ 1,500"));
  EXPECT_TRUE(player.Sees("+ 800"));
  EXPECT_EQ(Game().lord().gold, before.gold + 1500);
  EXPECT_EQ(Game().lord().food, before.food + 800);
  EXPECT_EQ(Game().lord().morale, before.morale - invader.building_level);
  player.Tap("Close");
  player.WaitUntil("the map's refresh",
                   [&] { return server.Count("worldmap.recent") > refreshes; });
  player.WaitFor("My castle");
  player.Settle();
  // The beaten invader has left its tile: a tap there finds nothing.
  TapMiddle();
  player.Settle();
  EXPECT_EQ(server.Count("worldmap.invaderdetail"), 1);

  clock.Advance(1h);
  player.WaitUntilGone("My castle");
  player.WaitFor("New World");  // The end of the phase leaves for the city.
}

// A beaten invader's season points, which its battle's result shows, are the player's
// contribution to the season and his legion's: the castle's page and its rankings count them.
TEST_F(NewWorldJourney, AnInvaderBeatenAddsItsSeasonPointsToTheContributionsTheCastleShows) {
  EnterNewWorld();
  EnterTheEventsFirstPhase();
  const auto contributions = [this] {
    standins::Account account = server.account();
    const standins::World& world = account.State<standins::World>();
    return std::pair{world.own_season_points, world.own_legion_season_points};
  };
  const auto [own, legion] = contributions();
  ExpectContributions(own, legion, "newworld-castle-before-an-invader");

  const MsgWorldMapObject invader = Nearest("INVADER");
  ASSERT_FALSE(invader.place_id.empty());
  JumpTo(invader);
  TapMiddle();
  player.WaitFor("Battle Tactics");
  AttackFromTheTactics();
  player.WaitFrames(50);
  const int gained = contributions().first - own;
  EXPECT_GT(gained, 0) << "a won battle against an invader earns season points";
  EXPECT_EQ(contributions().second - legion, gained);
  EXPECT_TRUE(player.SeesExactly(std::to_string(gained)));
  player.Screenshot("newworld-invader-season-points");
  player.Tap("Close");
  player.WaitFor("My castle");
  player.Settle();

  ExpectContributions(own + gained, legion + gained, "newworld-castle-after-an-invader");
}

}  // namespace
