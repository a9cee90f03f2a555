// The barracks' draft as a lord plays it: a place is chosen, a hero raises its troops, and the
// reserve grows once the draft is complete.
#include "Common/Models/GameController.h"
#include "messages/HeroMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"
#include "support/Sight.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;

// What the pack's picture drawn from `source` ("City_Common:28:0") shows, by its caption.
std::string PictureFrom(std::string_view source) {
  for (const support::Seen& seen : support::Look()) {
    if (seen.source == source && !seen.text.empty()) return seen.text;
  }
  return "nothing from " + std::string(source);
}

TEST_F(CityJourney, ADraftRaisesTroopsIntoTheReserve) {
  server.Edit([](Account& account) { account.lord.supply_remains = 1000; });
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Barracks");
    player.Tap("Draft");
    player.WaitFor("Raise Troops");
    EXPECT_TRUE(player.Sees("1000/6000"));
    player.Screenshot("barracks-draft-" + std::to_string(height));
  }

  player.Tap("x1500");
  EXPECT_TRUE(player.Sees("5,000"));
  player.Tap("Raise Troops");
  player.PickHero("Aldric");
  EXPECT_EQ(server.Last<MsgHeroRecruitRequest>().slot_id, "2");
  player.WaitFor("Speed Up");
  EXPECT_FALSE(player.Sees("x500"));
  player.Screenshot("barracks-draft-running");

  clock.Advance(15min);
  player.WaitFor("Complete");
  player.Tap("Complete");
  player.WaitUntilGone("Finished!");
  player.Settle();
  EXPECT_FALSE(server.Last<MsgTaskRecruitRequest>().is_quick);
  EXPECT_TRUE(player.Sees("2500/6000"));
  EXPECT_TRUE(player.Sees("Raise Troops"));
  player.Tap("Close");
  EXPECT_FALSE(player.Sees("x500"));
}

// The draft at work and its result show the troops as the chosen place did, whichever it was.
TEST_F(CityJourney, ADraftShowsOnePictureOfItsTroopsFromChoiceToResult) {
  player.OpenBuilding("Barracks");
  player.Tap("Draft");
  player.Tap("x500");
  const std::string chosen = PictureFrom("City_Common:28:0");
  player.Tap("Raise Troops");
  player.PickHero("Aldric");
  player.WaitFor("Speed Up");
  EXPECT_EQ(PictureFrom("City_Common:28:2"), chosen);

  clock.Advance(15min);
  player.Tap("Complete");
  player.WaitFor("Finished!");
  player.WaitFrames(40);
  EXPECT_EQ(PictureFrom("City_Common:29:0"), chosen);
  player.Screenshot("barracks-draft-result");
}

TEST_F(CityJourney, ADraftWantsItsFoodAndASlotsListAndSurvivesARefusal) {
  server.Edit([](Account& account) { account.lord.food = 3000; });
  Reenter();
  player.OpenBuilding("Barracks");
  player.Tap("Draft");
  player.WaitFor("x4000");
  player.Tap("x4000");  // Needs 12,000 food: no button, only its plate.
  player.Screenshot("barracks-draft-no-food");
  player.TapAt({360, 990});
  EXPECT_FALSE(player.Sees("Aldric"));
  player.Tap("x500");
  server.Break("hero.recruit", Fault::Refuse("The drill sergeant is ill."));
  player.Tap("Raise Troops");
  player.PickHero("Aldric");
  player.WaitUntilGone("drill sergeant");
  EXPECT_TRUE(player.Sees("Raise Troops"));
  player.PressBack();

  // The server's warning, once, in the engine's message box.
  server.Break("hero.recruitinfo", Fault::Refuse("The barracks are closed."));
  player.Tap("Draft");
  player.WaitUntil("the window's end", [] { return !Game().GetIsOpenWindow(); });
  EXPECT_THAT(phone.message_boxes(), testing::ElementsAre(support::Phone::MessageBox(
                                         "Warning!", "The barracks are closed.")));
  EXPECT_FALSE(player.Sees("The barracks are closed."));
  EXPECT_FALSE(player.Sees("Raise Troops"));
}

// A draft whose start is answered by nothing may have begun on the server, so the game goes back
// to the title, and the draft is seen running once the lord has signed in again.
TEST_F(CityJourney, ADraftWhoseAnswerIsLostLeadsToTheTitleAndRunsAfterSigningIn) {
  player.OpenBuilding("Barracks");
  player.Tap("Draft");
  player.Tap("x500");
  server.Break("hero.recruit", Fault::Lose());
  player.Tap("Raise Troops");
  player.PickHero("Aldric");
  player.WaitFor("Returning to the title screen.");
  EXPECT_TRUE(player.Sees("The server could not be reached."));
  EXPECT_FALSE(player.Sees("Please try again."));
  player.Screenshot("barracks-draft-lost");
  server.Mend();
  player.Tap("OK");
  player.WaitFor(kTitlePrompt);
  SignIn();

  player.OpenBuilding("Barracks");
  player.Tap("Draft");
  player.WaitFor("Speed Up");
  EXPECT_EQ(server.Count("hero.recruit"), 1);
  clock.Advance(15min);
  player.WaitFor("Complete");
  player.Tap("Complete");
  player.WaitUntilGone("Finished!");
  player.Settle();
  EXPECT_TRUE(player.Sees("Raise Troops"));
  player.Tap("Close");
}

}  // namespace
