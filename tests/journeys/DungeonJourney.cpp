// The dungeons from the world map: a party is sent into a dungeon and explores its first floor, the
// special tab counts its free entries, and a beaten boss leaves its chests to be chosen.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LandMessages.h"
#include "standins/server/services/Dungeon.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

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
};

TEST_F(DungeonJourney, APartyEntersADungeonAndExploresItsFirstFloor) {
  EnterDungeons();
  player.Screenshot("dungeon-area");
  EXPECT_TRUE(player.Sees("Sunken Tower"));
  EXPECT_FALSE(player.Sees("Whispering Abyss"));  // On the special tab.
  const int action_points = server.account().lord.action_point;

  player.Tap("Cave of Echoes");
  player.PickHero("Aldric");
  player.WaitFor("There is room for more heroes.\nEnter the dungeon anyway?");
  player.Tap("OK");
  player.WaitUntil("the party", [&] { return server.Count("land.dungeonparty") == 1; });
  const auto& party = server.Last<MsgLandDungeonpartyRequest>();
  EXPECT_EQ(party.dungeon_id, "CAVE");
  EXPECT_EQ(party.hero_ids.size(), 1u);
  player.WaitUntil("the floor", [&] { return server.Count("land.dungeonspawns") == 1; });
  player.WaitFor("Bat roost");
  player.Wait(1s);
  player.Screenshot("dungeon-floor");
  EXPECT_EQ(server.account().lord.action_point, action_points - 5);
  EXPECT_EQ(Game().lord().action_point, server.account().lord.action_point);

  player.Tap("Bat roost");
  player.Tap("Explore");
  player.WaitUntil("the exploration", [&] { return server.Count("land.dungeonpioneer") == 1; });
  player.Wait(4s);
  player.Settle();
  EXPECT_EQ(Game().lord().food, server.account().lord.food);

  // Back to the list, where the dungeon is now entered; then out to the world map.
  player.PressBack();
  player.WaitFor("Sunken Tower");
  player.Wait(1s);
  player.Screenshot("dungeon-area-entered");
  player.PressBack();
  player.WaitFor("Mountain");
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
