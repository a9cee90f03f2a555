// The world map from the city: a land opens its fields, a field without a party asks for heroes
// first, and the party explores the field's encounters.
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LandMessages.h"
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
};

TEST_F(WorldMapJourney, APartyCampsOnAFieldAndExploresItsTreasure) {
  EnterWorld();
  player.Screenshot("world-lands");
  EXPECT_TRUE(player.Sees("Mountain"));

  player.Tap("Coast");
  player.WaitFor("Saltmarsh Reach");
  player.Wait(1s);
  player.Screenshot("world-area");
  EXPECT_EQ(server.Last<MsgLandAreaRequest>().area_id, "COAST");
  EXPECT_TRUE(player.Sees("Tidewater Flats"));

  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
  // No supporter joins the party.
  player.WaitFor("Heroes lent by your legion");
  player.Tap("Select");
  player.WaitUntil("the party", [&] { return server.Count("land.setparty") == 1; });
  EXPECT_EQ(server.Last<MsgLandSetpartyRequest>().field_id, "COAST_1");
  player.WaitFor("Wolf den");
  player.Wait(1s);
  player.Screenshot("world-field-journey");
  EXPECT_TRUE(player.Sees("40%"));

  player.Tap("Silver");
  player.WaitUntil("the exploration", [&] { return server.Count("land.pioneer") == 1; });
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

TEST_F(WorldMapJourney, AClosedLandTakesNoTap) {
  EnterWorld();
  player.Tap("Mountain");
  player.Wait(1s);
  EXPECT_EQ(server.Count("land.area"), 0);
}

}  // namespace
