/*
 * Drives the game through the stage's phone, clock and player, and checks how it starts, returns
 * from the background and recovers from a lost graphics context. StayAway changes the time while
 * the game is in the background, and WaitForTitle waits until the running scene is the title. An
 * absence of 1200 seconds keeps the scene, while one of 1201 or a clock set back leads to the
 * title.
 */
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "engine/platform/NotificationCenter.h"
#include "scenes/SvApplication.h"
#include "support/Stage.h"

namespace {

using engine::Director;

class SvApplicationTest : public support::Stage {
 protected:
  // The clock moves between the two phone calls, so the game meets the new time only on its
  // return; a negative time sets it back.
  void StayAway(std::chrono::seconds time) {
    phone.EnterBackground();
    clock.Set(clock.Now() + time.count());
    phone.EnterForeground();
    player.WaitFrames(1);
  }
  void WaitForTitle() {
    player.WaitUntil("the title", [] {
      return Director::Get().GetRunningScene()->GetTag() == scene_tags::kTitle.scene;
    });
  }
};

TEST_F(SvApplicationTest, CanvasIsAtLeast1080High) {
  const struct {
    engine::Size screen;
    int height;
    engine::FitPolicy policy;
  } kCases[] = {{{360, 780}, 1560, engine::FitPolicy::ExactFit},
                {{720, 1080}, 1080, engine::FitPolicy::ShowAll},
                {{768, 1024}, 1080, engine::FitPolicy::ShowAll}};
  // The height follows the screen's shape at a width of 720: 780 * 720 / 360 = 1560. For 768x1024
  // that gives only 960, so it is raised to 1080 under ShowAll.
  for (const auto& c : kCases) {
    phone.Quit();
    phone.SetScreenSize(c.screen);
    Restart();
    EXPECT_EQ(Game().screen_width(), 720);
    EXPECT_EQ(Game().screen_height(), c.height);
    EXPECT_EQ(Director::Get().GetViewport().GetPolicy(), c.policy);
  }
}

TEST_F(SvApplicationTest, ShortAbsenceIsCaughtUp) {
  MsgLord lord;
  lord.action_point_max = 50;
  lord.action_point_recovers_in = 120;
  Game().ResetLord(lord);
  Game().config.setting.ap_refresh_time = 300;
  Game().config.setting.ap_refresh_amount = 1;

  // With a first point after 120 s and the others 300 s apart, 120, 420 and 720 fall within the
  // absence and 1020 does not.
  StayAway(1000s);
  EXPECT_EQ(Game().lord().action_point, 3);
  StayAway(1200s);
  player.Wait(2s);
  EXPECT_EQ(Game().views.scene_layer, &scene());
}

TEST_F(SvApplicationTest, ClockSetBackLeadsToTheTitle) {
  StayAway(-5s);
  WaitForTitle();
}

TEST_F(SvApplicationTest, LongAbsenceLeadsToTheTitleFromUnderPushedScenes) {
  for (int pushed = 0; pushed < 2; ++pushed) {
    Scenes().ScenePush(SCENE_LEVELUP, engine::MakeRef<engine::Scene>());
    player.Wait(1s);
  }
  StayAway(1201s);
  WaitForTitle();
  EXPECT_TRUE(Scenes().IsRunningScene());
}

TEST_F(SvApplicationTest, ReturnToTheTitleOvertakesALoadingScreen) {
  Scenes().SceneChange(SCENE_CITY);
  player.WaitFor("Loading...");
  player.WaitFrames(30);  // Less of the preload is left than the next fade takes.
  GameController::ChangeTitleScene();
  WaitForTitle();
}

TEST_F(SvApplicationTest, NewSurfaceReloadsGraphicsAndKeepsTheGame) {
  int notified = 0;
  const auto subscription = engine::NotificationCenter::Subscribe(
      engine::NotificationCenter::kComeToForeground, [&] { ++notified; });
  phone.LoseGraphicsContext();
  player.WaitFrames(2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(Game().views.scene_layer, &scene());
}

}  // namespace
