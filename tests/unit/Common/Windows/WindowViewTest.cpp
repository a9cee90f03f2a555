/*
 * Tests what windows inherit from their base: the ways out, hiding and showing, tutorial reports,
 * warnings and the pausing of lists, and also the list window built for picking a row.
 * NoticeWindow is a minimal window that writes what happened into an Outcome owned by the fixture,
 * and ShelfWindow adds a record of pauses. The player acts on them, and the tests compare the
 * outcome with the count of open windows.
 */
#include "Common/Models/GameController.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/WindowView.h"
#include "support/Stage.h"

namespace {

constexpr engine::Vec2 kAboveFrame{360, 20};

// Lives in the fixture because the window holds it by reference and is gone by the time the test
// reads it.
struct Outcome {
  int exit_hooks = 0;
  bool confirmed = false;
};

class NoticeWindow : public WindowView {
 public:
  NoticeWindow(engine::Node* parent, Outcome& outcome, WindowOptions options = {},
               OutsideTaps taps = {})
      : outcome_(outcome), taps_(taps) {
    Init(parent, window_frames::kDialog, 10, options);
    SetExitTutorialId(TriggerOBJId::MAINMENU_SHOP_CLOSE_BTN);
    CreateTitle("Harvest");
    _CreateText("The granary is full.", {350, 240}, {.align = Align::Center, .fit = {600, 40}});
    ok_ = MakeOkButton(content(), ButtonSpot());
    // Opens last, once the title, text and button are in place.
    OpenWindow();
  }

  using WindowView::CreateWarningWindow;

  int ProcLogic() {
    // During a transition no input is read, and the window reports its end only once it is closed.
    // CloseWindow below therefore still returns 0 on its own frame.
    if (ProcTransition()) return IsClosed();
    // The ways out are asked first; a touch that they take is not also read as OK.
    if (!TouchExit(taps_) && ok_->Clicked()) {
      outcome_.confirmed = true;
      CloseWindow();
    }
    return 0;
  }

 private:
  // Counts the exits by the close button and the back key. OK and taps outside close the window
  // without coming here.
  void _ExitWindow() override { ++outcome_.exit_hooks; }

  Outcome& outcome_;
  OutsideTaps taps_;
  Button ok_;
};

class WindowViewTest : public support::Stage {
 protected:
  Outcome outcome_;
};

TEST_F(WindowViewTest, EveryWayOutClosesItAndLeavesNothingBehind) {
  const struct {
    const char* what;
    std::function<void()> act;
    int exit_hooks;
    bool confirmed;
  } ways[] = {{"OK", [&] { player.Tap("OK"); }, 0, true},
              {"exit", [&] { player.Tap("Close"); }, 1, false},
              {"back key", [&] { player.PressBack(); }, 1, false},
              {"above", [&] { player.TapAt(kAboveFrame); }, 0, false},
              {"below", [&] { player.TapAt({360, ScreenHeight() - 20}); }, 0, false}};
  // Taken before any window opens, so that a node left in the scene by one of them shows as a
  // difference.
  const size_t nodes = scene().GetChildren().size();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    // Cleared in each round, or the hook counts would add up from one way out to the next.
    outcome_ = {};
    Open<NoticeWindow>(&scene(), outcome_);
    EXPECT_EQ(Game().GetIsOpenCnt(), 1);
    way.act();
    EXPECT_EQ(Game().GetIsOpenCnt(), 0);
    EXPECT_EQ(scene().GetChildren().size(), nodes);
    EXPECT_EQ(outcome_.exit_hooks, way.exit_hooks);
    EXPECT_EQ(outcome_.confirmed, way.confirmed);
  }
}

TEST_F(WindowViewTest, StaysOpenForTheWaysItDoesNotOffer) {
  // Without an exit button the back key and taps outside are dead too, though the outside taps
  // were left at their default.
  Open<NoticeWindow>(&scene(), outcome_, WindowOptions{.exit_button = false});
  player.PressBack();
  player.TapAt(kAboveFrame);
  ASSERT_EQ(open_windows(), 1);
  player.Tap("OK");

  Open<NoticeWindow>(&scene(), outcome_, WindowOptions{}, kNoOutsideTaps);
  player.TapAt(kAboveFrame);
  EXPECT_EQ(open_windows(), 1);
  player.Screenshot("window-notice");
}

TEST_F(WindowViewTest, AWindowShownWhileStillHidingStaysShown) {
  auto& window = Open<NoticeWindow>(&scene(), outcome_);
  window.HideWindow();
  player.Settle();
  EXPECT_FALSE(player.Sees("Harvest"));
  window.ShowWindow();
  player.Settle();
  window.HideWindow();
  // Three frames leave the hiding unfinished. Its end must not take the window out of sight after
  // ShowWindow has called it back.
  player.WaitFrames(3);
  window.ShowWindow();
  player.Settle();
  EXPECT_TRUE(player.Sees("Harvest"));
}

TEST_F(WindowViewTest, TheTutorialHearsOfTheExitButtonButNotOfATapOutside) {
  struct Tutorial : TriggerObjectRegistry {
    MOCK_METHOD(void, SetTriggerOBJ, (int), (override));
    MOCK_METHOD(void, SetClicked, (int), (override));
  } tutorial;
  // One registration for each of the two windows but a single click, since the first is left by a
  // tap outside. The expectations are set before either window opens.
  EXPECT_CALL(tutorial, SetTriggerOBJ(TriggerOBJId::MAINMENU_SHOP_CLOSE_BTN)).Times(2);
  EXPECT_CALL(tutorial, SetClicked(TriggerOBJId::MAINMENU_SHOP_CLOSE_BTN));

  Open<NoticeWindow>(&scene(), outcome_);
  player.TapAt(kAboveFrame);
  Open<NoticeWindow>(&scene(), outcome_);
  player.Tap("Close");
}

class ListWindowTest : public support::Stage {
 protected:
  void OpenList(int count, bool scrolled) {
    // Forgets the last list's answer, which would otherwise end the new polling at once.
    result_.reset();
    auto list = std::make_shared<ListWindow>(count, "Sort by", 1, scrolled);
    // The full stop keeps "Row 1." from also matching "Row 12.".
    for (int i = 0; i < count; ++i) list->AddList("Row " + std::to_string(i) + ".", i);
    Poll([this, list]() mutable {
      if (const auto finished = PollDialog(list)) result_ = finished->selected();
      return result_.has_value();
    });
    player.Settle();
  }

  std::optional<int> result_;
};

TEST_F(ListWindowTest, GivesTheConfirmedRowOrNone) {
  OpenList(4, /*scrolled=*/false);
  player.Tap("Row 3.");
  player.Screenshot("list-plain");
  player.Tap("OK");
  EXPECT_EQ(result_, 3);

  OpenList(6, /*scrolled=*/false);
  player.Tap("Row 5.");
  // Leaving by the back key gives kCancelled, even with a row already picked.
  player.PressBack();
  EXPECT_EQ(result_, ListWindow::kCancelled);
}

TEST_F(ListWindowTest, ADragOnlyScrollsAndATapPicksTheRowUnderTheFinger) {
  const auto scroll_down = [&] { player.Drag({360, 850}, {360, 350}); };
  OpenList(14, /*scrolled=*/true);
  EXPECT_FALSE(player.Sees("Row 12."));
  scroll_down();
  EXPECT_TRUE(player.Sees("Row 12."));
  player.Tap("OK");
  // Row 1 was chosen when the list was made. The drag began on the rows but picked none, so OK
  // still gives 1.
  EXPECT_EQ(result_, 1);

  OpenList(14, /*scrolled=*/true);
  scroll_down();
  player.Tap("Row 12.");
  player.Screenshot("list-scrolled");
  player.Tap("OK");
  // The tap is matched to the row where it stands after scrolling, not to the one that was there
  // before.
  EXPECT_EQ(result_, 12);
}

TEST_F(WindowViewTest, AWarningHoldsTheWindowUntilItHasGone) {
  auto& window = Open<NoticeWindow>(&scene(), outcome_);
  bool resumed = false;
  window.CreateWarningWindow("Not enough food.", [&] { resumed = true; });
  player.WaitFor("Not enough food.");
  EXPECT_FALSE(resumed);
  // The callback marks the end of the warning; only then is OK tapped, and the window must answer
  // again.
  player.WaitUntil("the warning's end", [&] { return resumed; });
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
}

// A window's own lists are the base's to pause: under a dialog it holds, under a warning, and
// while its request is awaited.
class ShelfWindow : public NoticeWindow {
 public:
  using NoticeWindow::NoticeWindow;
  std::vector<bool> pauses;  // Each change the base told of.

 private:
  void _PauseOwnLists(bool paused) override { pauses.push_back(paused); }
};

TEST_F(WindowViewTest, PausesItsOwnListsWhileItIsHeld) {
  auto& window = Open<ShelfWindow>(&scene(), outcome_);
  // Opening is no change: the lists are not told to run, only to pause and later to resume.
  EXPECT_TRUE(window.pauses.empty());
  auto question = CreateSelectWindow("Sell?", "Sell the grain?");
  player.Settle();
  EXPECT_EQ(window.pauses, std::vector<bool>({true}));
  // Dropping the dialog unanswered is enough to let the lists go on.
  question.reset();
  player.Settle();
  EXPECT_EQ(window.pauses, std::vector<bool>({true, false}));

  window.CreateWarningWindow("Not enough food.");
  player.WaitFor("Not enough food.");
  EXPECT_EQ(window.pauses.back(), true);
  player.WaitUntilGone("Not enough food.");
  player.Settle();
  // Each hold adds one pause and one resumption, with no repeats in between.
  EXPECT_EQ(window.pauses, std::vector<bool>({true, false, true, false}));
}

}  // namespace
