// The palace's page on the lord as a lord plays it: the figures, a new head hero and a new name.
#include "Common/Models/GameController.h"
#include "messages/AuthMessages.h"
#include "messages/HeroMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;

// Both tests in this group start from the palace's lord page and follow a change through the
// request sent, the client's own lord and the text on the screen. The new name is then tried a
// second time with the scroll spent, and the new head hero is followed by a choice that the server
// refuses.
TEST_F(CityJourney, TheLordTakesANewNameForAHeraldsScroll) {
  // Edited before the city is entered again, so that the client loads the lord with his legion's
  // name.
  server.Edit([](Account& account) { account.lord.family_name = "Iron Oath"; });
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Palace");
    player.Tap("Lord");
    player.WaitFor("Ravenna");
    player.Screenshot("palace-lord-" + std::to_string(height));
    player.PressBack();
  }
  // The last round of the loop went back only one step, so the palace's own choices are still open
  // at the lower height and "Lord" can be tapped without opening the building again.
  player.Tap("Lord");
  EXPECT_TRUE(player.SeesExactly("Level"));  // Its row, named as the others are.
  EXPECT_TRUE(player.Sees("1300/4000"));
  EXPECT_TRUE(player.Sees("Production +12.0%"));

  player.Tap("Rename");
  player.WaitFor("Tap to write a name");
  player.Tap("Name field");
  player.Type("Morwen");
  player.PressEnter();
  player.Screenshot("palace-rename");
  player.Tap("Change");
  // The account holds a single scroll. This change spends it, which is what makes the second
  // attempt below end at the shop.
  player.WaitFor("you hold 1 of them");
  player.Tap("Use");
  EXPECT_EQ(server.Last<MsgAuthChangenameRequest>().new_name, "Morwen");
  player.WaitFor("new name");
  player.TapAt({360, 640});
  player.WaitFor("Morwen");
  EXPECT_EQ(Game().lord().name, "Morwen");

  // Without a scroll, the shop is offered instead.
  player.Tap("Rename");
  player.Tap("Name field");
  player.Type("Again");
  player.PressEnter();
  player.Tap("Change");
  player.WaitFor("The shop sells them");
  player.Tap("Cancel");
  player.PressBack();
  // Still one: the attempt that was cancelled at the shop sent no request.
  EXPECT_EQ(server.Count("auth.changename"), 1);
  player.Tap("Close");
  EXPECT_TRUE(player.Sees("Morwen"));  // On the menu bar.
}

TEST_F(CityJourney, TheHeadHeroIsChosenFromThePalace) {
  player.OpenBuilding("Palace");
  player.Tap("Lord");
  player.WaitFor("Ravenna");
  player.Tap("Hero");
  player.PickHero("Brenna");
  player.WaitFor("Rename");
  EXPECT_EQ(server.Last<MsgHeroSetheadheroRequest>().hero_id,
            server.account().HeroNamed("Brenna").id);
  EXPECT_EQ(Game().lord().head_hero_id, server.account().HeroNamed("Brenna").id);
  player.Screenshot("palace-lord-head-hero");

  server.Break("hero.setheadhero", Fault::Refuse("The hero is away."));
  player.Tap("Hero");
  player.PickHero("Corvin");
  player.WaitUntilGone("The hero is away.");
  // A refusal must leave the client with the last hero the server accepted, so Brenna stays
  // although Corvin was picked.
  EXPECT_EQ(Game().lord().head_hero_id, server.account().HeroNamed("Brenna").id);
  player.Tap("OK");
  EXPECT_FALSE(player.Sees("Rename"));
}

}  // namespace
