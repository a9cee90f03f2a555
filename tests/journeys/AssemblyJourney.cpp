// The assembly's missions as a lord plays them: a mission is chosen from the board, a hero who
// meets it sets out, and the board comes back once the mission is complete.
#include "Common/Models/GameController.h"
#include "messages/MissionMessages.h"
#include "messages/TaskMessages.h"
#include "support/CityJourney.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;

// Two journeys tap through the missions window and count the server calls behind it. The first
// opens the board at two screen heights, sends Aldric on mission 01 and moves the clock on ten
// minutes to finish it. The second lets the board run out of time, then has the server refuse it.
// The counts are exact, so one more or one fewer opening of the board changes them.
TEST_F(CityJourney, AMissionIsRunToItsEndAndTheBoardComesBack) {
  for (const int height : {1440, 1080}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.OpenBuilding("Assembly");
    player.Tap("Missions");
    player.WaitFor("Escort the grain carts");
    player.Screenshot("assembly-missions-" + std::to_string(height));
    player.PressBack();
  }

  player.Tap("Missions");
  player.Tap("MissionIcon/Mission_02.png");
  player.WaitFor("Map the northern pass");
  EXPECT_TRUE(player.Sees("Intelligence 60 or more"));
  player.Tap("MissionIcon/Mission_01.png");
  player.Tap("Set Out");
  player.PickHero("Aldric");
  // Mission 02 was looked at first, so this shows that the last choice is the one sent.
  EXPECT_EQ(server.Last<MsgMissionStartRequest>().mission_id, "01");
  player.WaitFor("Speed Up");
  EXPECT_FALSE(player.Sees("MissionIcon/Mission_02.png"));
  player.Screenshot("assembly-mission-running");

  clock.Advance(10min);
  player.WaitFor("Complete");
  player.Tap("Complete");
  player.WaitUntilGone("Finished!");
  player.Settle();
  // Ten taps at most, so a board that stays away fails at the wait below instead of looping for
  // ever.
  for (int taps = 0; taps < 10 && !player.Sees("Set Out"); ++taps) {
    player.TapAt({360, 640});
    player.Settle();
  }
  player.WaitFor("Set Out");
  EXPECT_EQ(server.Count("task.mission"), 1);
  // Two openings in the loop, one after it, and one when the board comes back.
  EXPECT_EQ(server.Count("mission.index"), 4);
  player.Tap("Close");
}

TEST_F(CityJourney, TheBoardIsAskedForAgainWhenItsTimeIsUpAndAFailedBoardEndsTheWindow) {
  player.OpenBuilding("Assembly");
  player.Tap("Missions");
  player.WaitFor("Escort the grain carts");
  clock.Advance(61min);
  player.Settle();
  EXPECT_EQ(server.Count("mission.index"), 2);
  player.PressBack();

  server.Break("mission.index", Fault::Refuse("The council is not sitting."));
  player.Tap("Missions");
  player.WaitUntilGone("The council is not sitting.");
  EXPECT_FALSE(player.Sees("Escort the grain carts"));
}

}  // namespace
