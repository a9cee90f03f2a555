// What one touch reaches: the popup that it closes and nothing beneath it, nor does a touch that
// lands while the popup goes; and a pinch, which the city does not follow, taps nothing.
#include "Common/Models/GameController.h"
#include "support/CityJourney.h"

namespace {

using support::CityJourney;

constexpr char kInBuildingMenu[] = "Next building";

class TouchJourney : public CityJourney {};

TEST_F(TouchJourney, TheTouchThatClosesAMessageTapsNothingBeneathIt) {
  for (const char* potion : {"Rallying Horn", "Vigour Potion"}) {
    SCOPED_TRACE(potion);
    player.Tap("Recover");
    player.TapBeside("Use", potion);
    player.Tap("OK");
    player.WaitFor("has been used.");
    player.Wait(1s);
    // The message stands over the Fortress. A finger rests a little while on the glass.
    const auto fortress = player.SiteOf("Fortress");
    player.TouchDown(fortress);
    player.Wait(500ms);
    player.TouchUp(fortress);
    player.WaitUntilGone("has been used.");
    player.Wait(1s);
    EXPECT_FALSE(player.Sees(kInBuildingMenu));
    EXPECT_EQ(Game().GetIsOpenCnt(), 0);
  }
  player.OpenBuilding("Fortress");
  EXPECT_TRUE(player.Sees(kInBuildingMenu));
}

TEST_F(TouchJourney, TheTouchThatClosesTheCalendarsNoticeOpensNoDayBeneathIt) {
  player.Tap("Menu");
  player.Tap("Calendar");
  player.Tap("Receive");
  player.WaitFor("Sent to your gift box.");
  player.Wait(1s);
  const auto notice = player.Find("Sent to your gift box.")->bounds.Center();
  player.Screenshot("touch-calendar-notice");
  player.TouchDown(notice);
  player.Wait(500ms);
  player.TouchUp(notice);
  player.WaitUntilGone("Sent to your gift box.");
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("Yours on day"));
}

TEST_F(TouchJourney, APinchIsNoTapOnTheCityNorASwipeInABuilding) {
  player.Pinch(player.SiteOf("Warehouse"), 100, 104);
  player.Pinch(player.SiteOf("Warehouse"), 200, 120);
  player.Wait(1s);
  EXPECT_FALSE(player.Sees(kInBuildingMenu));

  player.OpenBuilding("Warehouse");
  player.Pinch({360, 400}, 60, 400);
  player.Wait(1s);
  EXPECT_TRUE(player.Sees("Warehouse"));
  EXPECT_FALSE(player.Sees("Laboratory"));
  // The finger that comes next is a tap again.
  player.Tap("Previous building");
  EXPECT_FALSE(player.Sees("Warehouse"));
}

TEST_F(TouchJourney, ATouchThatLandsWhileTheReceivedNoticeGoesOpensNothingBeneathIt) {
  player.OpenBuilding("Laboratory");
  player.Tap("Elixirs");
  player.Tap("Extract");
  player.Tap("OK");
  player.WaitFor("The extractor is at work.");
  player.Tap("Close");
  player.Tap("Back");
  clock.Advance(12000s);
  player.Tap("Task finished");
  player.WaitFor("received");
  // The notice lies over the Knight Hall's name. A tap closes it and an impatient second one
  // rests on the glass until the notice has gone.
  const auto hall = player.Find("Knight Hall")->bounds.Center();
  player.Wait(1s);
  player.TouchDown(hall);
  player.TouchUp(hall);
  player.WaitFrames(4);
  player.TouchDown(hall);
  player.Wait(600ms);
  player.TouchUp(hall);
  player.Wait(1s);
  EXPECT_FALSE(player.Sees("received"));
  EXPECT_FALSE(player.Sees(kInBuildingMenu));
}

}  // namespace
