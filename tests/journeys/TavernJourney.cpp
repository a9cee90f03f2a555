// The tavern as a lord plays it: a search for many heroes, its end, and the options that the
// tavern's level opens.
#include "City/CityWindowPubRules.h"
#include "Common/Models/GameController.h"
#include "animation/DesignSpace.h"
#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;

TEST_F(CityJourney, ASearchForManyHeroesBringsThemBack) {
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Tavern");
    player.Tap("Hero Search");
    player.WaitFor("Taproom");
    player.Screenshot("tavern-search-" + std::to_string(height));
    player.PressBack();
  }
  EXPECT_EQ(server.Count("building.tavern"), 2);  // Once after each login.

  const size_t heroes = server.account().heroes.size();
  player.Tap("Hero Search");
  player.WaitFor("Guild Hall");
  EXPECT_EQ(server.Count("building.tavern"), 2);
  player.Tap("Guild Hall");
  EXPECT_TRUE(player.Sees("8,000"));
  player.Tap("15 times Search");
  player.WaitFor("Search for Many");
  player.Screenshot("tavern-search-many");
  player.Tap("15 times Search");
  player.PickHero("Aldric");
  const auto search = server.Last<MsgHeroSearchRequest>();
  EXPECT_EQ(search.option_id, "2");
  EXPECT_EQ(search.pick_count, 15);
  player.WaitFor("Speed Up");
  player.Screenshot("tavern-search-running");

  clock.Advance(30min);
  player.WaitFor("Complete");
  player.Tap("Complete");
  // Thirteen new heroes, then second cards of the first two found: one raises its hero's level
  // cap, and the other brings it experience.
  player.WaitFor("New Hero!", kDrawFrames);
  player.Screenshot("draw-card");
  player.WaitFor("Duplicate!", 13 * kDrawFrames);
  player.Wait(1500ms);  // The two cards side by side, and the glow of their merge.
  player.Screenshot("draw-merge");
  player.WaitFor("Level cap", kDrawFrames);
  player.Settle();
  player.Screenshot("draw-level-cap");
  EXPECT_TRUE(player.Sees("MAX Lv.50 ▶ MAX Lv.60"));
  player.WaitFor("Level up!", 2 * kDrawFrames);
  player.Screenshot("draw-growth");
  player.WaitFor("EXP 250 gained", kDrawFrames);
  player.WaitFor("MERGED", kDrawFrames);
  player.Settle();
  player.Screenshot("draw-results-many");
  EXPECT_EQ(server.Count("task.search"), 1);
  EXPECT_EQ(server.account().heroes.size(), heroes + 13);
  EXPECT_EQ(player.FindAll("MERGED").size(), 2u);
  EXPECT_TRUE(player.Sees("Skill points"));  // The hero that grew a level has one to spend.
  player.Tap("Close");
  player.WaitFor("Taproom");
  EXPECT_TRUE(player.Sees("Guild Hall"));
  player.Tap("Close");
  EXPECT_EQ(PubOptionIndex(), 1);  // Kept for the next visit.
}

TEST_F(CityJourney, TheTavernOffersOnlyWhatItsLevelAndTheGoldAllow) {
  server.Edit([](Account& account) {
    account.lord.gold = 1000;
    account.Building("TAVERN").level = 2;
  });
  Reenter();
  player.OpenBuilding("Tavern");
  player.Tap("Hero Search");
  player.WaitFor("Taproom");
  player.Screenshot("tavern-search-poor");
  EXPECT_TRUE(player.Sees("Lv.3 needed"));
  player.TapAt({500, static_cast<float>((ScreenHeight() - 920) / 2 + 60 + 860)});  // The plate.
  player.Tap("Royal Court");  // Too grand for the tavern.
  EXPECT_FALSE(player.Sees("Aldric"));
  EXPECT_EQ(PubOptionIndex(), 0);

  // The girl has something else to say at each tap.
  player.Tap("Tavern girl");
  player.Tap("Tavern girl");
  player.PressBack();

  server.Break("building.tavern", Fault::Refuse("The tavern is closed for a wedding."));
  Game().InitData();
  player.Tap("Hero Search");
  player.WaitUntilGone("closed for a wedding");
  EXPECT_FALSE(player.Sees("Taproom"));
}

}  // namespace
