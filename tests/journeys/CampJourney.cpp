// A party camped on a field of the world map is sent home from its camp, and the field's view
// gives way to the land's list of fields.
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneTags.h"
#include "messages/LandMessages.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

class CampJourney : public support::Journey {
 protected:
  // Camps Aldric's party on the coast's first field, with the hero that `lender` lends if any.
  void CampOnTheCoast(std::string_view lender = {}) {
    EnterCity();
    player.Tap("World");
    player.WaitFor("Coast");
    player.Settle();
    player.Tap("Coast");
    player.WaitFor("Tidewater Flats");
    player.Wait(1s);
    player.Tap("Tidewater Flats");
    player.PickHero("Aldric");
    player.WaitFor("Heroes lent by other lords");
    if (!lender.empty()) player.TapHeroCard(lender);
    player.Tap("Select");
    player.WaitFor("Wolf den");
    player.Wait(1s);
  }
};

TEST_F(CampJourney, APartyBreaksCampAndGoesHome) {
  CampOnTheCoast();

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

// A hero lent by the legion camps with the party and goes back to its lord with it.
TEST_F(CampJourney, ALentHeroCampsWithThePartyAndGoesHomeWithIt) {
  CampOnTheCoast("Maelis");
  EXPECT_EQ(server.Last<MsgLandSetpartyRequest>().support_lord_id, "lord-Maelis");

  player.Tap("Camp");
  player.WaitFor("Break Camp");
  player.Settle();
  player.Screenshot("camp-lent-hero");
  EXPECT_TRUE(player.Sees("Aldric"));
  EXPECT_TRUE(player.Sees("(Maelis)"));
  const MsgParty* party = GetParty("COAST_1");
  ASSERT_NE(party, nullptr);
  EXPECT_NE(Game().GetSupporterHero(party->hero_ids.back()), nullptr);

  player.Tap("Break Camp");
  player.WaitFor("The party will leave the field");
  player.Tap("OK");
  player.WaitUntil("the recall", [&] { return server.Count("land.recall") == 1; });
  player.WaitFor("Saltmarsh Reach");
  EXPECT_TRUE(server.account().supporters.empty());
  EXPECT_TRUE(Game().supporter_heroes().empty());
}

}  // namespace
