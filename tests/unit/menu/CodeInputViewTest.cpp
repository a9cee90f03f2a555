#include "menu/CodeInputView.h"
#include "support/Stage.h"

namespace {

using standins::Fault;

class CodeInputViewTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
};

// A refused code leaves the window for another try; a call that fails is the request's own, which
// goes back to the title.
TEST_F(CodeInputViewTest, ARefusedLinkStaysAndAFailedOneGoesToTheTitle) {
  Open<CodeInputView>(&scene(), 10, "Seren", "SEREN2468", "31");
  server.Break("auth.accountlink", Fault::Refuse("That code has expired."));
  player.Tap("Load this lord");
  player.WaitFor("That code has expired.");
  player.WaitUntilGone("That code has expired.");
  player.Settle();
  EXPECT_EQ(open_windows(), 1);

  server.Break("auth.accountlink", Fault::Drop());
  player.Tap("Load this lord");
  player.WaitFor("Returning to the title screen.");
}

}  // namespace
