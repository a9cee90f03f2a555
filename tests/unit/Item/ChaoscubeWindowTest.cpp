#include "Item/ChaoscubeWindow.h"
#include "Item/CubePickView.h"
#include "messages/ItemMessages.h"
#include "standins/server/services/ChaosCube.h"
#include "support/Stage.h"

namespace {

using standins::Account;
using standins::ChaosCubes;
using standins::Fault;

TEST(CubePrizePlaces, TwoAndThreePrizesSpreadAndOthersStayInTheMiddle) {
  using engine::Vec2;
  EXPECT_EQ(CubePrizePlaces(2), (std::vector<Vec2>{{0, 110}, {0, -110}}));
  // The first prize stands alone in the middle of its row, and the other two share the opposite
  // row, 110 to either side.
  EXPECT_EQ(CubePrizePlaces(3), (std::vector<Vec2>{{0, 110}, {-110, -110}, {110, -110}}));
  EXPECT_EQ(CubePrizePlaces(1), (std::vector<Vec2>{{0, 0}}));
  EXPECT_EQ(CubePrizePlaces(4), (std::vector<Vec2>(4, Vec2{0, 0})));
}

using ChaoscubeWindowTest = support::Stage;

// A list refused, or one that did not get through, ends the window before it was seen; the lost
// one with the network failure popup, not on the way back to the title.
TEST_F(ChaoscubeWindowTest, ARefusedOrLostListEndsTheWindowUnseen) {
  SignIn();
  const struct {
    Fault fault;
    const char* told;
    const char* dismiss;  // What the player taps to close the message.
  } cases[] = {{Fault::Refuse("No cubes today."), "No cubes today.", "No cubes today."},
               {Fault::Drop(), "The server could not be reached.", "OK"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.told);
    server.Break("item.chaoscubeinfo", one.fault);
    Open<ChaoscubeWindow>(&scene(), 10);
    player.WaitFor(one.told);
    // The window goes while its message still stands, so the message is dismissed after this wait.
    player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
    EXPECT_FALSE(player.Sees("Open"));
    EXPECT_FALSE(player.Sees("Returning to the title screen."));
    player.Tap(one.dismiss);
    player.WaitUntilGone(one.told);
  }
}

TEST_F(ChaoscubeWindowTest, AFreeOpeningComesBeforeTicketsAndAnEndedCubeCanStillBeAskedFor) {
  server.Edit([](Account& account) {
    auto& cubes = account.State<ChaosCubes>().cubes;
    // The braces copy the last cube before the list is overwritten, so the assignment may read
    // from the list it replaces.
    cubes = {cubes.back()};  // Two free openings, and a ticket.
    cubes.front().expires_in = 5;
  });
  SignIn();
  Open<ChaoscubeWindow>(&scene(), 10);
  EXPECT_TRUE(player.Sees("Open"));
  EXPECT_FALSE(player.Sees("Summons Ticket"));
  // 6 seconds outlast the 5 the cube had left, with the window still open.
  clock.Advance(6s);
  player.WaitFor("Sold out");
  player.Screenshot("cube-single");
  // The expired cube keeps its button: the request does go out, and the server's answer is what
  // the player is told.
  player.Tap("Open");
  player.WaitUntil("the opening", [&] { return server.Count("item.chaoscube") == 1; });
  player.Tap("This cube is no longer on sale.");
}

TEST_F(ChaoscubeWindowTest, ARefusedOpeningLeavesTheWindowToBeLeft) {
  SignIn();
  server.Break("item.chaoscube", Fault::Refuse("The cube is stuck."));
  Open<ChaoscubeWindow>(&scene(), 10);
  player.TapBeside("20", "Opening 2 at a discount");
  player.Tap("The cube is stuck.");
  player.Settle();
  // Back has to work after the refusal, so the window must no longer be waiting for its opening.
  player.PressBack();
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
}

}  // namespace
