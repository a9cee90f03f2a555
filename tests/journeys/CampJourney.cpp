// A party camped on a field of the world map is sent home from its camp, and the field's view
// gives way to the land's list of fields.
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LandMessages.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

class CampJourney : public support::Journey {};

TEST_F(CampJourney, APartyBreaksCampAndGoesHome) {
  EnterCity();
  player.Tap("World");
  player.WaitFor("Coast");
  player.Settle();
  player.Tap("Coast");
  player.WaitFor("Tidewater Flats");
  player.Wait(1s);
  player.Tap("Tidewater Flats");
  player.PickHero("Aldric");
  player.WaitFor("Heroes lent by your legion");
  player.Tap("Select");
  player.WaitFor("Wolf den");
  player.Wait(1s);

  player.Tap("Camp");
  player.WaitFor("Break Camp");
  EXPECT_TRUE(player.Sees("Aldric"));
  player.Screenshot("camp-journey");
  player.Tap("Break Camp");
  player.WaitFor("The party will leave the field");
  player.Tap("OK");
  player.WaitUntil("the recall", [&] { return server.Count("land.recall") == 1; });
  EXPECT_EQ(server.Last<MsgLandRecallRequest>().field_id, "COAST_1");
  player.WaitFor("Saltmarsh Reach");
  EXPECT_EQ(GetParty("COAST_1"), nullptr);
  EXPECT_TRUE(server.account().parties.empty());

  player.Wait(1s);
  player.PressBack();
  player.WaitFor("Mountain");
  player.Wait(1s);
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
}

}  // namespace
