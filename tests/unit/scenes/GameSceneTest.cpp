/*
 * Checks when a scene runs its logic, how it handles the back key and what happens when it is
 * covered, uncovered or replaced. HomeScene asks for confirmation on the back key and polls for
 * the answer in its frame logic, and the tests watch its counters. The fixture holds it only
 * weakly, so a test can also tell when it does not exist.
 */
#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Windows/CustomPopupWin.h"
#include "scenes/BackKeyCtrl.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneSimple.h"
#include "support/Stage.h"

namespace {

using engine::Director;

// Treats the back key as the city does.
class HomeScene : public GameScene {
 public:
  using GameScene::back_key;
  using GameScene::frame_count;

  // Counts the starts in place of playing anything.
  void PlayBGM() override { ++music_starts; }

  int music_starts = 0;
  bool asking = false;

 private:
  int gameLogic(float dt) override {
    GameScene::gameLogic(dt);
    // Proc gives 0 while the question is open, and anything else ends it. Until then new presses
    // are not looked at here, so one press cannot open a second confirmation.
    if (asking) {
      asking = !back_key().Proc();
    } else if (IsBackKeyPressed()) {
      ExitGame();
      asking = true;
    }
    return 0;
  }
};

class GameSceneTest : public support::Stage {
 protected:
  GameScene::ScenePtr MakeHome() {
    auto root = GameScene::Create<HomeScene>(scene_tags::kPlain);
    // The returned root owns the scene, and home becomes empty once that is gone.
    home = root->GetChildByTag<HomeScene>(scene_tags::kPlain.layer);
    return root;
  }
  void GoHome() {
    Director::Get().ReplaceScene(MakeHome(), engine::Transition::Fade(0.5f));
    player.Wait(1s);
  }
  // Stops on the frame on which the scene answers the key.
  void PressBack() {
    phone.Send(engine::InputEvent(engine::BackKeyEvent{}));
    player.WaitFrames(1);
  }
  static bool ConfirmationIsOpen() {
    // Other popups share the class, so the confirmation is told apart by its text.
    for (const auto& node : Director::Get().GetOverlayRoot().GetChildren()) {
      if (const auto* popup = dynamic_cast<CustomPopupWin*>(node.get()))
        return popup->message() == XeLocalizedString("APP_END_TEXT", text_table::kBase);
    }
    return false;
  }

  engine::WeakPtr<HomeScene> home;
};

TEST_F(GameSceneTest, LogicRunsOnlyWhileTheSceneIsFullyShown) {
  Director::Get().ReplaceScene(MakeHome(), engine::Transition::Fade(0.5f));
  // The fade takes 500 ms, so at 400 ms the logic must not have run yet, and at 600 ms it must
  // have.
  player.Wait(400ms);
  EXPECT_EQ(home->frame_count(), 0);
  player.Wait(200ms);
  EXPECT_GT(home->frame_count(), 0);

  Scenes().ScenePush(SCENE_LEVELUP, GameScene::Create<GameScene>(scene_tags::kLevelUp));
  player.Wait(1s);
  // Taken only after the push has had a second to finish, as the scene may run until it is
  // covered.
  const int frames = home->frame_count();
  player.Wait(1s);
  EXPECT_EQ(home->frame_count(), frames);
}

TEST_F(GameSceneTest, UncoveredSceneGetsItsMusicWindowsAndBackKeyAgain) {
  GoHome();
  Scenes().ScenePush(SCENE_LEVELUP, GameScene::Create<GameScene>(scene_tags::kLevelUp));
  player.Wait(1s);
  Scenes().SceneBack();
  player.WaitFrames(3);

  // Once when it was first shown and once when it was uncovered.
  EXPECT_EQ(home->music_starts, 2);
  EXPECT_EQ(Game().views.scene_layer, home.get());
  PressBack();
  EXPECT_TRUE(ConfirmationIsOpen());
}

TEST_F(GameSceneTest, OneShotHandlerTakesOnePress) {
  GoHome();
  int handled = 0;
  // The handler takes the first press in place of the confirmation and is then used up, so the
  // second press opens the confirmation.
  home->back_key().one_shot_handler = [&](int) { ++handled; };
  PressBack();
  EXPECT_FALSE(ConfirmationIsOpen());
  player.WaitFrames(2);
  PressBack();
  EXPECT_TRUE(ConfirmationIsOpen());
  EXPECT_EQ(handled, 1);
}

TEST_F(GameSceneTest, OnlyOkOnTheConfirmationEndsTheGame) {
  GoHome();
  player.PressBack();
  player.Screenshot("exit-confirmation");
  player.Tap("Close");
  EXPECT_FALSE(home->asking);

  player.PressBack();
  // A second press on the open confirmation closes it, just as "Close" does.
  player.PressBack();
  EXPECT_FALSE(home->asking);
  EXPECT_FALSE(ConfirmationIsOpen());

  player.PressBack();
  player.Tap("OK");
  player.WaitUntil("the end", [this] { return !phone.IsRunning(); });
}

TEST_F(GameSceneTest, ReplacedConfirmationCountsAsCancelled) {
  GoHome();
  PressBack();
  EXPECT_EQ(home->back_key().Proc(), 0);
  // The new popup pushes the confirmation out unanswered. If that did not count as a cancel,
  // asking would stay true and the scene would ignore the back key from then on.
  CustomPopupWin::AutoCreateCustomPopupWinSingle("Something else");
  player.Wait(2s);
  ASSERT_TRUE(phone.IsRunning());
  EXPECT_FALSE(home->asking);
}

TEST_F(GameSceneTest, LoadingScreenShowsAHeroAndBuildsItsTargetOnceTheOldSceneIsGone) {
  MsgHeroData& hero = Game().config.loading.hero_datas.emplace_back();
  hero.card_id = "ALDRIC";
  hero.name = "Aldric";
  hero.nick = "Shield of the North";
  hero.grade = "LEGEND";
  // No unit has this id, so the loading screen has to show a picture in its place.
  hero.unit_id = "NO_SUCH_UNIT";
  hero.type_pack = "PACK_DEMO";
  const engine::WeakPtr<SceneLayer> old_scene = &scene();
  // The check runs at the moment the target is built, when the old scene must already have been
  // freed.
  const auto target = [&] {
    EXPECT_FALSE(old_scene);
    return MakeHome();
  };
  engine::MakeRef<LoadingSceneSimple>(target, 0.2f, /*preload=*/true)->Start();

  player.WaitFor("Loading..");
  player.Screenshot("loading-hero");
  EXPECT_EQ(player.FindAll("Common/Star.png").size(), 5u);
  EXPECT_TRUE(player.Sees("Common/Unit_03.png"));
  // The loading screen is up, but its target has not been built yet.
  EXPECT_FALSE(home);

  player.Wait(2s);
  ASSERT_TRUE(home);
  EXPECT_GT(home->frame_count(), 0);
}

}  // namespace
