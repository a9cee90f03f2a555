/*
 * Tests the windows a story chapter shows: the icon of a running chapter, its window, the claim at
 * its end and the intro. Small trigger tables start and end chapters, and taps then lead through
 * the windows, while the tests compare the server's calls with the state of the story. An
 * EndChapter action stays open until the player has claimed, which is what BeginCompletedChapter
 * prepares. The window creators are reached through shared instances, so chapter windows asked for
 * together have to take turns.
 */
#include "Common/Models/GameController.h"
#include "Table/CommonTextTable.h"
#include "Trigger/TriggerIconMenuManager.h"
#include "Trigger/TriggerIntroWindow.h"
#include "Trigger/TriggerIntroWindowCreator.h"
#include "Trigger/TriggerWindow.h"
#include "Trigger/TriggerWindowCreator.h"
#include "messages/TriggerMessages.h"
#include "support/StoryStage.h"

namespace {

class TriggerWindowTest : public support::StoryStage {
 protected:
  void BeginCompletedChapter(const std::string& further_triggers = {}) {
    // A opens battle and saves; its tag a sets off B, whose EndChapter brings up the completed
    // chapter and then waits for the claim. Further rows go after B.
    Begin({.triggers = "A,,,,Start,Save,,a\nB,a,,,End,,,b\n" + further_triggers,
           .actions = "Start,StartChapter,battle\nSave,Save,a\nEnd,EndChapter,battle"});
    player.WaitFor("COMPLETE");
    player.Settle();
  }
  static bool IsIntroShowing() { return TriggerScene()->GetChildByTag(TriggerIntroWindow::kTag); }
};

TEST_F(TriggerWindowTest, AnIconOpensItsChapterWhichCanBeGivenUp) {
  Begin({.triggers = "A,,,,StartOne,StartTwo,Save,a",
         .actions = "StartOne,StartChapter,warehouse\nStartTwo,StartChapter,battle\nSave,Save,a"});
  player.WaitUntil("both chapters", [] { return HasEnded("A"); });
  player.Settle();
  EXPECT_EQ(TriggerIconMenuManager::Get()->GetMenuNextIconPoint(), engine::Vec2(61, 659));
  Game().OpenWindowKey();
  EXPECT_FALSE(player.Sees("Mission icon"));
  Game().CloseWindowKey();
  player.Screenshot("mission-icons");

  const char* const icon = "Tutorial/tutorial_icon/warehouse.png";
  player.Tap(icon);
  EXPECT_TRUE(player.Sees("Room to Grow"));
  player.Screenshot("chapter-in-progress");
  player.Tap("OK");
  EXPECT_TRUE(objects().IsDirty(TriggerOBJId::TRIGGER_WIN_CONFIRM_BTN));
  player.Tap(icon);
  player.PressBack();
  EXPECT_FALSE(player.Sees("Room to Grow"));
  EXPECT_EQ(server.Count("trigger.indexchapter"), 1);

  player.Tap(icon);
  player.Tap("Give Up");
  player.Tap("Cancel");
  EXPECT_EQ(server.Count("trigger.closechapter"), 0);
  // Cancel left the chapter's window open, so Give Up can be tapped again at once.
  player.Tap("Give Up");
  player.Screenshot("chapter-give-up");
  player.TapBeside("OK", "Give up this chapter");
  EXPECT_FALSE(server.Last<MsgTriggerClosechapterRequest>().is_completed);
  EXPECT_TRUE(episode().CheckTag("__None_Tag__"));
  EXPECT_EQ(episode().save_tag(), "");
  EXPECT_FALSE(player.Sees(icon));
}

TEST_F(TriggerWindowTest, ClaimingEndsEveryTriggerThatWaitsForTheChapter) {
  BeginCompletedChapter("C,a,,,End,,,c");
  const int runes = Game().lord().rune;
  player.Screenshot("chapter-complete");
  player.Tap("Claim");
  EXPECT_TRUE(server.Last<MsgTriggerClosechapterRequest>().is_completed);
  EXPECT_EQ(Game().lord().rune, runes + 30);
  // The server's reply does not end the triggers; that follows when the message about the rewards
  // has been tapped away.
  EXPECT_FALSE(HasEnded("B"));

  player.Tap("The rewards have been paid.");
  Pass();
  EXPECT_TRUE(HasEnded("B") && HasEnded("C"));
  EXPECT_FALSE(player.Sees("Mission icon"));
}

TEST_F(TriggerWindowTest, AReplyWithoutALordAndATableWithoutTheTextStillCloseTheChapter) {
  server.Reply(MsgTriggerClosechapterResponse());
  BeginCompletedChapter();
  CommonTextTable::DestroyInstance();
  player.Tap("Claim");
  // Without the text there is no message to tap, and the chapter has to close on its own. The
  // empty reply must not wipe the lord's name.
  player.WaitUntil("the end of the chapter", [] { return HasEnded("B"); });
  EXPECT_EQ(Game().lord().name, "Ravenna");
}

TEST_F(TriggerWindowTest, WindowsAskedForTogetherKeepTheirOwnRewardsAndTakeTurns) {
  Begin({});
  TriggerWindowCreator::Get()->CreateWin("story", "warehouse");
  TriggerWindowCreator::Get()->CreateWin("story", "quest");
  player.Settle();
  EXPECT_TRUE(player.Sees("Room to Grow") && player.Sees("5000"));
  EXPECT_FALSE(player.Sees("Just Deserts"));
  player.TapAt({360, 20});
  player.WaitFor("Just Deserts");
  player.Settle();
  EXPECT_TRUE(player.Sees("10000"));
  player.Screenshot("chapter-three-rewards");
}

TEST_F(TriggerWindowTest, AnIntroCallsBackOnceHoweverItEnds) {
  Begin({});
  int ended = 0;
  const auto show = [&] {
    TriggerIntroWindowCreator::Get()->CreateIntroWindow("story", "opening", [&] { ++ended; });
  };
  show();
  show();
  // Of two intros asked for at once, one is answered right away while the other stays on screen.
  EXPECT_EQ(ended, 1);

  player.Wait(2s);
  player.TapAt({360, 640});
  player.Wait(1s);
  EXPECT_TRUE(IsIntroShowing());
  player.Screenshot("tutorial-intro");
  player.TapAt({360, 640});
  player.Wait(200ms);
  EXPECT_FALSE(IsIntroShowing());
  EXPECT_EQ(ended, 2);

  show();
  player.Wait(61s);
  EXPECT_EQ(ended, 3);

  log.ExpectError("pNowScene is NULL!!");
  log.AllowError("CreateIntroWindow");
  triggers().SetCurrentScene(nullptr);
  show();
  // With no scene to show it in, the intro is answered at once.
  EXPECT_EQ(ended, 4);
}

}  // namespace
