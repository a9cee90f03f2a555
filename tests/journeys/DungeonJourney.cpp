// The dungeons from the world map: a party is sent into a dungeon and explores its first floor, the
// special tab counts its free entries, and a beaten boss leaves its chests to be chosen.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "animation/DesignSpace.h"
#include "messages/LandMessages.h"
#include "messages/RankingMessages.h"
#include "standins/server/services/Dungeon.h"
#include "support/DrawnRecord.h"
#include "support/Journey.h"
#include "support/Legibility.h"
#include "support/Sight.h"

namespace {

using namespace std::chrono_literals;

// Whether a picture drawn in front of the text hides some of it, as the floor's name panel would.
bool Covered(std::string_view text) {
  const std::vector<support::Seen> screen = support::Look();
  const auto found = std::ranges::find(screen, text, &support::Seen::text);
  if (found == screen.end()) return true;
  return std::any_of(std::next(found), screen.end(), [&](const support::Seen& seen) {
    return !seen.source.empty() && seen.bounds.Intersects(found->bounds);
  });
}

// Aldric camps alone in the cave, as a party sent in earlier, on its third floor, a boss's.
standins::DungeonHalls& CampOnTheCavesThirdFloor(standins::Account& account) {
  MsgParty& party = account.parties.emplace_back();
  party.field_id = party.area_name = "CAVE";
  party.hero_ids = {account.heroes.front().id};
  auto& halls = account.State<standins::DungeonHalls>();
  halls.SetFloor("CAVE", 3);
  return halls;
}

class DungeonJourney : public support::Journey {
 protected:
  void EnterDungeons() {
    EnterCity();
    player.Tap("World");
    player.WaitUntil("the lands", [&] { return server.Count("land.index") == 1; });
    player.WaitFor("Infinite Dungeon");
    player.Settle();
    player.Tap("Infinite Dungeon");
    player.WaitUntil("the dungeons", [&] { return server.Count("land.dungeon") == 1; });
    player.WaitFor("Cave of Echoes");
    player.Wait(1s);
  }
  // Sends Aldric alone into the cave, and waits for its first floor.
  void EnterTheCave() {
    player.Tap("Cave of Echoes");
    player.PickHero("Aldric");
    player.WaitFor("There is room for more heroes.\nEnter the dungeon anyway?");
    player.Tap("OK");
    player.WaitUntil("the floor", [&] { return server.Count("land.dungeonspawns") == 1; });
    player.WaitFor("Bat roost");
    player.Wait(1s);
  }
  // Explores an encounter that asks first, the floor's `explored`th exploration, and waits for the
  // server's answer.
  void Explore(std::string_view encounter, int explored) {
    player.Tap(encounter);
    player.Tap("Explore");
    player.WaitUntil("the exploration",
                     [&] { return server.Count("land.dungeonpioneer") == explored; });
  }
  // The same, until its popup has come and gone.
  void ExploreAndSettle(std::string_view encounter, int explored) {
    Explore(encounter, explored);
    player.Wait(4s);
    player.Settle();
  }
  void NextFloor(int proceeded) {
    player.Tap("Next floor");
    player.WaitUntil("the next floor",
                     [&] { return server.Count("land.dungeonproceed") == proceeded; });
    player.Wait(1s);
    player.Settle();
  }
};

TEST_F(DungeonJourney, APartyEntersADungeonAndExploresItsFirstFloor) {
  EnterDungeons();
  player.Screenshot("dungeon-area");
  EXPECT_TRUE(player.Sees("Sunken Tower"));
  EXPECT_FALSE(player.Sees("Whispering Abyss"));  // On the special tab.
  const int action_points = server.account().lord.action_point;

  EnterTheCave();
  const auto& party = server.Last<MsgLandDungeonpartyRequest>();
  EXPECT_EQ(party.dungeon_id, "CAVE");
  EXPECT_EQ(party.hero_ids.size(), 1u);
  player.Screenshot("dungeon-floor");
  EXPECT_FALSE(player.Sees("Special")) << "the list's tabs, hidden while a floor is open";
  EXPECT_FALSE(Covered("Bat roost")) << "the encounter's name, under the floor's name panel";
  EXPECT_TRUE(player.Sees("1,000")) << "the gold that leaving the first floor now would bring";
  EXPECT_FALSE(player.FindAll("Dungeon_bg/CAVE/CAVE_01.jpg").empty()) << "the floor's own picture";
  EXPECT_EQ(server.account().lord.action_point, action_points - 5);
  EXPECT_EQ(Game().lord().action_point, server.account().lord.action_point);

  ExploreAndSettle("Bat roost", 1);
  EXPECT_EQ(Game().lord().food, server.account().lord.food);

  // Back to the list, where the dungeon is now entered; then out to the world map.
  player.PressBack();
  player.WaitFor("Sunken Tower");
  player.Wait(1s);
  player.Screenshot("dungeon-area-entered");
  EXPECT_TRUE(player.Sees("Special")) << "the list's tabs, back with the list";
  player.PressBack();
  player.WaitFor("Mountain");
}

// The second floor's goblin makes an exchange, which the exploration of his place sends; the boss
// of the third floor is passed by for food.
TEST_F(DungeonJourney, TheGoblinTradesOnTheSecondFloorAndTheThirdFloorsBossIsSkipped) {
  EnterDungeons();
  EnterTheCave();
  NextFloor(1);
  player.WaitFor("Goblin Peddler");
  player.Tap("Goblin Peddler");
  player.Tap("Explore");
  player.WaitFor("Silk for Tomes");
  player.Settle();
  player.Screenshot("dungeon-floor-goblin");
  const int silk = server.account().Item("SILK").count;
  const int tomes = server.account().Item("EXP_TOME").count;
  player.TapBeside("Trade", "Silk for Tomes");
  player.WaitFor("Make this exchange?");
  player.Tap("OK");
  player.WaitUntil("the deal", [&] { return server.Count("land.dungeonpioneer") == 1; });
  const auto& deal = server.Last<MsgLandDungeonpioneerRequest>();
  EXPECT_EQ(deal.dungeon_id, "CAVE");
  EXPECT_EQ(deal.param_ids, (std::vector<std::string>{"TRADE", "GOBLIN_TRADE_1"}));
  EXPECT_TRUE(deal.hero_id.empty());
  // The exchange is made, and told in words.
  player.WaitFor("The goblin took Bolt of Silk x2 and gave you");
  player.Screenshot("dungeon-goblin-deal");
  EXPECT_EQ(server.account().Item("SILK").count, silk - 2);
  EXPECT_EQ(server.account().Item("EXP_TOME").count, tomes + 1);
  player.Wait(4s);
  player.Settle();

  NextFloor(2);
  const int food = server.account().lord.food;
  const std::string aldric = server.Last<MsgLandDungeonpartyRequest>().hero_ids.at(0);
  const MsgHero before = *Game().GetHero(aldric);
  // The skip's price reads on the ribbon that it is written on: the ribbon's face shows at either
  // end of the price's box, which is wider than the figure.
  player.WaitFor("4,000");
  player.Settle();
  const engine::Rect price = player.Find("4,000")->bounds;
  const support::DrawnNode drawn = support::DrawnLabel("4,000");
  ASSERT_FALSE(drawn.empty());
  const engine::Color ink = engine::Color::FromRgb(std::stoul(drawn.at("color").substr(1), {}, 16));
  for (const float x : {price.x + 3, price.x + price.width - 3}) {
    const engine::Color ribbon = support::ColourAt(phone, {x, price.y + price.height / 2});
    EXPECT_GE(support::Contrast(ribbon, ink), 4.5f) << "beside the skip's price, at x " << x;
  }
  player.Tap("8F");
  player.WaitFor("Go straight to floor 8?");
  player.Screenshot("dungeon-floor-skip");
  player.Tap("OK");
  player.WaitUntil("the skip", [&] { return server.Count("land.dungeonskip") == 1; });
  player.WaitFor("Cave of Echoes 8F");
  EXPECT_EQ(server.account().lord.food, food - 4000);
  EXPECT_EQ(Game().lord().food, server.account().lord.food);
  // The skip also takes its share of the party's troops, Aldric being the whole party.
  const int share = (before.original_unit_max * 20 + 99) / 100;
  EXPECT_EQ(Game().GetHero(aldric)->unit_count, before.unit_count - share);
  EXPECT_EQ(server.account().Hero(aldric).unit_count, before.unit_count - share);
}

// The third floor's boss waits alone once its encounters are done: the party camped there fights
// it, and the result names it and pays what it shows; its chests follow.
TEST_F(DungeonJourney, TheThirdFloorsBossIsFoughtByThePartyAndItsSpoilsPaid) {
  server.Edit(
      [](standins::Account& account) { CampOnTheCavesThirdFloor(account).spawns["CAVE"].clear(); });
  EnterDungeons();
  player.Tap("Cave of Echoes");
  player.WaitUntil("the floor", [&] { return server.Count("land.dungeonspawns") == 1; });
  player.Wait(2s);
  player.Settle();
  player.Screenshot("dungeon-floor-boss");
  // One boss, one size, in every window before the battle and in it.
  const int64_t boss_hp = server.account().State<standins::DungeonHalls>().Dungeon("CAVE").boss.hp;
  ASSERT_GT(boss_hp, 0);
  const MsgLord before = FightTheBoss("Floor boss", "dungeon-boss-result", boss_hp);
  EXPECT_TRUE(player.Sees("Lv.13 Bone Warden"));
  EXPECT_EQ(Fighters(false), Sent(server.Last<MsgLandDungeonbossRequest>()));
  // Only the fame is shown, and paid: the boss's reward is its chests.
  EXPECT_TRUE(player.Sees("+ 120"));
  EXPECT_EQ(Game().lord().fame, before.fame + 120);
  EXPECT_EQ(Game().lord().gold, before.gold);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
}

// Breaking camp on the third floor brings home the floor's reward that the name plate and the
// camp's question show, and the popup that follows says what was paid.
TEST_F(DungeonJourney, BreakingCampPaysTheFloorsRewardThatThePlateShows) {
  server.Edit([](standins::Account& account) { CampOnTheCavesThirdFloor(account); });
  EnterDungeons();
  player.Tap("Cave of Echoes");
  player.WaitUntil("the floor", [&] { return server.Count("land.dungeonspawns") == 1; });
  player.Wait(2s);
  player.Settle();
  const std::vector<MsgReward> rewards =
      server.account().State<standins::DungeonHalls>().Dungeon("CAVE").resource_rewards;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].value, 3000) << "a thousand gold a floor";
  EXPECT_TRUE(player.Sees("3,000")) << "the plate's escape reward";
  player.Tap("Camp");
  player.WaitFor("Break Camp");
  player.Tap("Break Camp");
  player.WaitFor("with the floor's reward");
  EXPECT_TRUE(player.Sees("3,000"));
  const MsgLord before = server.account().lord;
  player.Tap("OK");
  player.WaitUntil("the recall", [&] { return server.Count("land.dungeonrecall") == 1; });
  player.WaitFor("received");
  player.Screenshot("dungeon-escape-reward");
  EXPECT_TRUE(player.Sees("3000"));
  EXPECT_TRUE(player.Sees("1800"));
  EXPECT_EQ(server.account().lord.gold, before.gold + 3000);
  EXPECT_EQ(server.account().lord.food, before.food + 1800);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
}

// The last encounter of a boss's floor explored, the boss comes out on the map at once: the player
// need not leave the floor and come back to find him.
TEST_F(DungeonJourney, TheFloorsBossComesOutOnceItsLastEncounterIsExplored) {
  server.Edit([](standins::Account& account) {
    std::erase_if(CampOnTheCavesThirdFloor(account).spawns["CAVE"],
                  [](const MsgSpawn& spawn) { return spawn.name != "Bat roost"; });
  });
  EnterDungeons();
  player.Tap("Cave of Echoes");
  player.WaitUntil("the floor", [&] { return server.Count("land.dungeonspawns") == 1; });
  player.WaitFor("Bat roost");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Floor boss")) << "the boss waits for the encounters";
  ExploreAndSettle("Bat roost", 1);
  player.Screenshot("dungeon-floor-boss-out");
  player.Tap("Floor boss");
  player.WaitFor("Battle Tactics");
  EXPECT_EQ(server.Count("land.dungeonspawns"), 1) << "the floor was not entered again";
}

// Every encounter of a floor reached by "Next floor" can be reached: one that the screen does not
// show at first comes into view as the map is dragged across.
TEST_F(DungeonJourney, TheMapOfAFloorReachedFromAboveIsDraggedToItsFarEncounter) {
  EnterDungeons();
  EnterTheCave();
  NextFloor(1);
  player.WaitFor("Goblin Peddler");
  NextFloor(2);
  player.WaitFor("Cave of Echoes 3F");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Old bones")) << "the third encounter begins beyond the screen's edge";
  const float middle = static_cast<float>(ScreenHeight()) / 2;
  player.Drag({620, middle}, {100, middle});
  player.Wait(1s);
  player.Screenshot("dungeon-floor-dragged");
  ASSERT_TRUE(player.Sees("Old bones"));
  Explore("Old bones", 1);
  EXPECT_EQ(server.Last<MsgLandDungeonpioneerRequest>().position, 2);
}

// The first floor entered from the list, its two encounters in view explored: the map goes on to
// the third, beyond the screen's edge, which the floor's count still counts.
TEST_F(DungeonJourney, TheFirstFloorsLastEncounterComesIntoViewOnceTheOthersAreExplored) {
  EnterDungeons();
  EnterTheCave();
  EXPECT_FALSE(player.Sees("Old bones")) << "the third encounter begins beyond the screen's edge";
  player.TapBeside("Gold", "Bat roost");
  player.WaitUntil("the treasure", [&] { return server.Count("land.dungeonpioneer") == 1; });
  player.Wait(4s);
  player.Settle();
  ExploreAndSettle("Bat roost", 2);
  EXPECT_TRUE(player.Sees("1 / 3"));
  player.Screenshot("dungeon-floor-last-encounter");
  ASSERT_TRUE(player.Sees("Old bones"));
  Explore("Old bones", 3);
  EXPECT_EQ(server.Last<MsgLandDungeonpioneerRequest>().position, 2);
}

// As a won fight with the third floor's boss leaves the cave: its chests wait in the list, and the
// reward taken leads to the fourth floor.
TEST_F(DungeonJourney, ABeatenBossLeavesItsChestsAndTheRewardLeadsToTheNextFloor) {
  server.Edit([](standins::Account& account) {
    MsgParty& party = account.parties.emplace_back();
    party.field_id = party.area_name = "CAVE";
    party.hero_ids = {account.heroes.front().id};
    account.State<standins::DungeonHalls>().Dungeon("CAVE").floor = 3;
    standins::AfterDungeonBossFight(account, "CAVE");
  });
  EnterDungeons();
  player.Tap("Cave of Echoes");
  player.WaitFor("Choose a chest");
  player.Settle();
  player.Screenshot("dungeon-area-chests");
  player.Tap("Chest");
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 1; });
  player.WaitFor("OK");
  const int runes = server.account().lord.rune;
  player.Tap("30");
  player.WaitUntil("the retry", [&] { return server.Count("land.dungeonretry") == 1; });
  player.WaitFor("Choose a chest");
  player.Tap("Chest");
  player.WaitUntil("the choice", [&] { return server.Count("land.dungeonchoice") == 2; });
  player.WaitFor("OK");
  player.Tap("OK");
  player.WaitUntil("the reward", [&] { return server.Count("land.dungeonreceive") == 1; });
  player.WaitFor("Cave of Echoes 4F");
  EXPECT_EQ(server.account().lord.rune, runes - 30);
  EXPECT_EQ(Game().lord().rune, server.account().lord.rune);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  player.WaitUntil("the fourth floor", [&] { return server.Count("land.dungeonspawns") == 1; });
  player.WaitFor("Bat roost");
}

// Under the list, the rankings of the dungeons; the list takes the taps again once they close.
TEST_F(DungeonJourney, TheRankingsOpenFromUnderTheListAndGiveItBack) {
  EnterDungeons();
  player.Tap("Rankings");
  player.WaitFor("The lords who reached the deepest floors");
  EXPECT_EQ(server.Last<MsgRankingDungeonRequest>().dungeon_id, "CAVE");
  player.Screenshot("dungeon-area-rankings");
  player.PressBack();
  player.WaitUntilGone("The lords who reached the deepest floors");
  player.Tap("Special");
  player.WaitFor("Whispering Abyss");
  EXPECT_TRUE(player.Sees("Rankings"));
}

TEST_F(DungeonJourney, TheSpecialTabCountsItsFreeEntriesAndSellsOneMore) {
  server.Edit([](standins::Account& account) {
    account.State<standins::DungeonHalls>().special_remain = 0;
  });
  EnterDungeons();
  player.Tap("Special");
  player.WaitFor("Whispering Abyss");
  player.Wait(1s);
  player.Screenshot("dungeon-area-special");
  EXPECT_TRUE(player.Sees("Free entries(0/3)"));
  EXPECT_TRUE(player.Sees("3 entries a day"));
  const int runes = server.account().lord.rune;

  player.Tap("Whispering Abyss");
  player.WaitFor("Buy one more entry for 50 runes?");
  player.Tap("OK");
  player.WaitUntil("the purchase", [&] { return server.Count("land.dungeonplayadd") == 1; });
  EXPECT_EQ(server.Last<MsgLandDungeonplayaddRequest>().dungeon_id, "ABYSS");
  player.WaitFor("Free entries(1/3)");
  EXPECT_EQ(server.account().lord.rune, runes - 50);
  EXPECT_EQ(Game().lord().rune, server.account().lord.rune);
}

}  // namespace

// The find's popup closes by itself, and the map glides on to the encounter left beyond the edge;
// a tap on that encounter as it comes in, held as a finger holds it, opens it.
TEST_F(DungeonJourney, ATapOnAnEncounterWhileTheMapGlidesToItOpensIt) {
  EnterDungeons();
  EnterTheCave();
  player.TapBeside("Gold", "Bat roost");
  player.WaitUntil("the treasure", [&] { return server.Count("land.dungeonpioneer") == 1; });
  player.Wait(4s);
  player.Settle();
  Explore("Bat roost", 2);
  player.WaitFor("The bats fled, leaving the stores they had nested in.");
  player.WaitUntilGone("The bats fled, leaving the stores they had nested in.");
  player.WaitFor("Old bones", 30);
  const engine::Vec2 seen = player.Find("Old bones")->bounds.Center();
  player.TouchDown(seen);
  player.WaitFrames(9);
  player.TouchUp(seen);
  player.Settle();
  EXPECT_TRUE(player.Sees("Explore")) << "the tap on the encounter as the map brought it in";
}
