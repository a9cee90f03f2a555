// The popups that take their touches from the engine: notices, bands and the wait window.

#include <stdexcept>

#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Common/Windows/SvInfoWinYESNO.h"
#include "Common/Windows/SvTextWindowBase.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "animation/GameCtrl.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/Stage.h"

namespace {

using engine::Director;

// Two records tell what a popup did with a touch. The count of presses rises when one gets through
// to the touch that the scene polls, so it stays 0 while a popup takes them all. The callbacks
// append their names to one string, so a wrong, repeated or misplaced call shows as a different
// text.
class OverlayPopupsTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    EveryFrame([this] { presses += PolledTouch().TouchPress(); });
  }

  CustomPopupWin* ShowNotice(std::string text) {
    auto* popup = CustomPopupWin::AutoCreateCustomPopupWinSingle(std::move(text));
    popup->SetCloseFunction([this] { calls += "close "; });
    popup->SetExitFunction([this] { calls += "exit "; });
    // Lets the notice finish opening, so that the touches that follow count.
    player.Settle();
    return popup;
  }

  // Does not settle afterwards, so that a second tap can land while the popup is still closing.
  void QuickTap(engine::Vec2 point) {
    player.TouchDown(point);
    player.TouchUp(point);
  }
  static size_t Overlays() { return Director::Get().GetOverlayRoot().GetChildren().size(); }

  int presses = 0;  // That reached the scene.
  std::string calls;
};

TEST_F(OverlayPopupsTest, ANoticeTakesEveryTouchAndOkClosesItOnce) {
  ShowNotice("The connection was lost.\nPlease try again.");
  player.Screenshot("popup-notice");
  player.TapAt({20, 20});
  EXPECT_EQ(presses, 0);

  // Looked up once and kept, because the button may be gone by the second tap.
  const engine::Vec2 ok = player.Find("OK")->bounds.Center();
  QuickTap(ok);
  QuickTap(ok);
  player.PressBack();
  EXPECT_EQ(calls, "close ");
  EXPECT_FALSE(CustomPopupWin::IsExistSinglePopUp());
}

// A test that reads what is no longer there fails on its own, and the tests after it still run.
TEST_F(OverlayPopupsTest, AButtonReadAfterItsNoticeClosedEndsOnlyThatTest) {
  player.SetTakesScreenshots(false);  // Of a failure that is meant.
  ShowNotice("Saved.");
  player.Tap("OK");
  const auto ok = player.Find("OK");
  EXPECT_FALSE(ok.has_value());
  EXPECT_THROW(static_cast<void>(ok->bounds), std::runtime_error);
  EXPECT_THROW(static_cast<void>(*ok), std::runtime_error);
}

TEST_F(OverlayPopupsTest, TheBackKeyAndTheExitButtonRunOnlyTheExitFunction) {
  ShowNotice("First");
  player.PressBack();

  CustomPopupWin* popup = ShowNotice("Second");
  // Adding the button twice must leave only one, or the tap on "Close" would have two to choose
  // from.
  popup->AddExitBtn();
  popup->AddExitBtn();
  EXPECT_EQ(player.FindAll("Close").size(), 1u);
  player.Tap("Close");
  // One exit from the back key on the first notice, one from the button on the second, and no
  // close function from either.
  EXPECT_EQ(calls, "exit exit ");
  EXPECT_FALSE(CustomPopupWin::IsExistSinglePopUp());
}

TEST_F(OverlayPopupsTest, ASingleNoticeReplacesTheLastEvenFromItsOwnFunctions) {
  ShowNotice("First");
  ShowNotice("Second")->SetExitFunction([] {
    CustomPopupWin::AutoCreateCustomPopupWinSingle("Third")->SetCloseFunction(
        [] { CustomPopupWin::AutoCreateCustomPopupWinSingle("Fourth"); });
  });
  EXPECT_FALSE(player.Sees("First"));
  // The back key runs the second notice's exit function, which opens the third; OK there runs its
  // close function, which opens the fourth. Each is created while the one before it is still
  // handling its own end.
  player.PressBack();
  player.Tap("OK");
  player.WaitFor("Fourth");
  EXPECT_EQ(Overlays(), 1u);
  // The first notice was replaced without running either of its functions, and the second's close
  // function stayed silent too.
  EXPECT_EQ(calls, "");
}

TEST_F(OverlayPopupsTest, ATextBandGoesAtATouchOrAfterFourSecondsAndSaysSoOnce) {
  const auto show = [this] {
    SvInfoWinText::Create("There is not enough food for this march.", 31)->SetExitFunction([this] {
      calls += "exit ";
    });
  };
  show();
  // The checks fall on both sides of four seconds: at 3.5, and at 3.5 + 0.6 = 4.1.
  player.Wait(3500ms);
  player.Screenshot("popup-band");
  EXPECT_TRUE(player.Sees("enough food"));
  player.Wait(600ms);
  EXPECT_FALSE(player.Sees("enough food"));

  for (const auto wait : {0ms, 1000ms, 3900ms}) {  // While it opens, open, and about to time out.
    show();
    player.Wait(wait);
    player.TapAt({20, 20});
    EXPECT_FALSE(player.Sees("enough food"));
  }
  // One exit from the timeout and one from each of the three touches.
  EXPECT_EQ(calls, "exit exit exit exit ");
  EXPECT_EQ(presses, 0);
}

TEST_F(OverlayPopupsTest, AQuestionTakesOnlyTheFirstAnswerAfterItHasOpened) {
  auto* question = SvInfoWinYESNO::Create("Do you want to skip the tutorial?", 36);
  question->SetOkFunction([this] { calls += "ok "; });
  question->SetCancelFunction([this] { calls += "cancel "; });
  question->SetExitFunction([this] { calls += "exit "; });
  // The question is still opening after 15 frames, so neither a tap on OK nor one beside the box
  // may answer it.
  player.WaitFrames(15);
  QuickTap(player.Find("OK")->bounds.Center());
  player.TapAt({20, 20});
  player.Screenshot("popup-question");
  EXPECT_EQ(calls, "");

  // Found before OK is tapped, since that tap starts the closing.
  const engine::Vec2 cancel = player.Find("Cancel")->bounds.Center();
  QuickTap(player.Find("OK")->bounds.Center());
  QuickTap(cancel);
  player.Settle();
  // The answer's function runs before the exit function, and the late tap on Cancel adds nothing.
  EXPECT_EQ(calls, "ok exit ");
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(Director::Get().GetRunningScene()->GetChildByTag(SvInfoWinYESNO::kTag));
}

TEST_F(OverlayPopupsTest, TheWaitWindowOutlivesASceneChangeAndLeavesNoStalePress) {
  SvWaitWindowGlobal& wait = *SvWaitWindowGlobal::Get();
  // An Off with nothing showing must not count against the next On. Nor do the Ons add up: three
  // of them make one set of overlays, and the single Off below removes it.
  wait.Off();
  wait.On(false);
  wait.On(true);
  wait.On(false);
  EXPECT_EQ(Overlays(), 3u);  // One dim, one spinner, one lock.

  // The overlays hang from the Director's own root and not from a scene, so pushing and popping
  // one leaves them in place.
  Director::Get().PushScene(engine::MakeRef<engine::Scene>());
  player.WaitFrames(2);
  Director::Get().PopScene();
  player.WaitFrames(2);
  player.Screenshot("popup-wait");
  EXPECT_TRUE(player.Sees("Loading"));

  player.TouchDown({360, 300});
  // The window goes while the finger is still down. That touch must not turn into a press for the
  // scene, but the next full tap must.
  wait.Off();
  player.TouchUp({360, 300});
  player.Settle();
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(Overlays(), 0u);
  player.TapAt({360, 300});
  EXPECT_EQ(presses, 1);
}

TEST_F(OverlayPopupsTest, AnOldWaitWindowLeavesTheLockOfANewOne) {
  auto old = SvWaitWindow::Create(false);
  old->Close();
  SvWaitWindowGlobal::Get()->On(false);
  // Neither a second Close nor the release of the old window may lift the lock, which by now
  // belongs to the new one.
  old->Close();
  old = nullptr;
  player.TapAt({360, 300});
  EXPECT_EQ(presses, 0);
}

TEST_F(OverlayPopupsTest, ADialogueBoxGrowsWithItsTextAndReportsItsAnimations) {
  struct Box : SvTextWindowBase {
    void OnCompleteOpenWin() override { events += "open "; }
    void OnCompleteCloseWin() override { events += "close "; }
    std::string events;
  };
  Box* box = scene().AddChild(engine::MakeRef<Box>());
  // The box does not update itself here, so the test passes it the frame time; without that its
  // animations would stand still.
  EveryFrame([box] { box->Update(Director::Get().GetDeltaTime()); });
  box->Init();
  box->SetPosition(360, 640);
  box->OpenWin();
  box->SetText("one\ntwo\nthree\nfour\nfive\nsix");
  EXPECT_GT(box->height(), 200);
  box->SetText("Greetings");
  // The height follows the text in both directions, but not below 200.
  EXPECT_EQ(box->height(), 200);

  // The text appears gradually: unfinished after 150 ms, complete after 300.
  box->OpenText();
  player.Wait(150ms);
  EXPECT_FALSE(box->IsFinishTextRender());
  player.Wait(150ms);
  EXPECT_TRUE(box->IsFinishTextRender());
  EXPECT_TRUE(player.Sees("Greetings"));
  EXPECT_FALSE(player.Sees("three"));

  box->CloseWin();
  player.Settle();
  EXPECT_EQ(box->events, "open close ");
  EXPECT_FALSE(player.Sees("Greetings"));
}

}  // namespace
