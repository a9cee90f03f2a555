/*
 * Tests the ready-made popups by polling each as its caller would, with the polled lambda owning
 * the window.
 */
#include "Common/Models/GameController.h"
#include "Common/Windows/StandardPopups.h"
#include "support/Stage.h"

namespace {

using StandardPopupsTest = support::Stage;

TEST_F(StandardPopupsTest, MoraleQuestionComesOnlyWhenMoraleIsShort) {
  Game().lord().morale = 3;
  // Morale equal to the need is enough, so no window is made; one more than is held brings the
  // question.
  EXPECT_EQ(CheckMoraleWindow(3), nullptr);

  // Starts as a different answer, so that Right can only come from the tap.
  SelectResult answer = SelectResult::Closed;
  Poll([&answer, window = std::shared_ptr(CheckMoraleWindow(4))] {
    return ProcWindowSelect(window.get(), answer);
  });
  player.Settle();
  player.Screenshot("morale-question");
  player.Tap("OK");
  EXPECT_EQ(answer, SelectResult::Right);
}

TEST_F(StandardPopupsTest, NoticeShowsItsTextAndEndsWithItsOnlyButton) {
  bool ended = false;
  Poll([&ended, window = std::shared_ptr(CreateSysytemWindow("Notice", "The gates are shut."))] {
    return ended = window->ProcLogic();
  });
  player.Settle();
  EXPECT_TRUE(player.Sees("The gates are shut."));
  EXPECT_FALSE(player.Sees("Cancel"));
  player.Tap("OK");
  EXPECT_TRUE(ended);
}

}  // namespace
