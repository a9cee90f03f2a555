#include "Conquest/ConquestFortWindow.h"
#include "standins/server/Account.h"
#include "standins/server/services/Conquest.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class ConquestFortWindowTest : public support::Stage {
 protected:
  MsgCtf ctf_;  // The map's record, which outlives its windows.
};

// Without its fort the window has nothing to show and closes before it was seen: refused, after the
// server's message; not got through, after the network failure popup rather than on the way back to
// the title.
TEST_F(ConquestFortWindowTest, AFortRefusedOrLostClosesTheWindowUnseen) {
  SignIn();
  standins::Account account = server.account();
  ctf_ = standins::ConquestRecord(account);
  const struct {
    Fault fault;
    const char* told;
    const char* dismiss;  // What the player taps to close the message.
  } cases[] = {
      {Fault::Refuse("The fort is shrouded."), "The fort is shrouded.", "The fort is shrouded."},
      {Fault::Drop(), "The server could not be reached.", "OK"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.told);
    server.Break("legion.ctffort", one.fault);
    Open<ConquestFortWindow>("F02", ctf_, &scene(), 10);
    player.WaitFor(one.told);
    player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
    EXPECT_FALSE(player.Sees("Returning to the title screen."));
    player.Tap(one.dismiss);
    player.WaitUntilGone(one.told);
  }
  Open<ConquestFortWindow>("F02", ctf_, &scene(), 10);
  player.WaitUntil("the fort", [&] { return server.Count("legion.ctffort") == 3; });
  player.Settle();
  EXPECT_EQ(open_windows(), 1);
}

}  // namespace
