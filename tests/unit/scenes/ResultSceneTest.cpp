/*
 * Pushes result scenes over the signed-in one and checks that they go away, by themselves or after
 * a tap or the back key, and leave that scene running.
 */
#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Navigation/SceneController.h"
#include "scenes/HeroCardScene.h"
#include "support/Stage.h"

namespace {

using ResultSceneTest = support::Stage;

TEST_F(ResultSceneTest, EachPopsItselfAndNothingElse) {
  SignIn();
  const std::vector<MsgPickResult> picks(10);
  const std::function<void()> pushes[] = {
      [] { Scenes().PushHeroCard(HEROCARD_SELECT, {}); },  // A draw that won nothing.
      [] { Scenes().PushEquipPick({}); },
      // These three have no view.
      [&] { Scenes().PushHeroCard(HEROCARD_GROWUP, picks); },
      [&] { Scenes().ScenePush(SCENE_HEROCARD, HeroCardScene::scene(HEROCARD_SELECT, picks[0])); },
      [] { Scenes().ScenePush(SCENE_HEROCARD, HeroCardScene::scene(HEROCARD_PICK, HeroModel())); },
  };
  for (const auto& push : pushes) {
    push();
    // The scene below is still running when the push returns. Without this first wait, the next
    // one would be satisfied at once and prove nothing.
    player.WaitUntil("the scene to be covered", [&] { return !scene().IsRunning(); });
    player.WaitUntil("the scene to be back", [&] { return scene().IsRunning(); });
    player.Settle();
  }
  // A hero's growth ends on the hero's page, whose way out pops it.
  Scenes().PushHeroGrowth(*Game().GetHeroCard("ALDRIC"));
  player.WaitUntil("the growth's scene", [&] { return !scene().IsRunning(); });
  // The loop ends as soon as the scene is back, so that no press reaches it, and after 20 presses
  // at the latest.
  for (int presses = 0; presses < 20 && !scene().IsRunning(); ++presses) {
    player.Wait(2s);
    player.PressBack();
  }
  player.WaitUntil("the scene to be back", [&] { return scene().IsRunning(); });
  // An opened cube waits for a tap on what it gave.
  Scenes().PushCubePick({}, "NORMAL");
  player.WaitUntil("the cube's scene", [&] { return !scene().IsRunning(); });
  player.Wait(9s);
  player.TapAt({360, 640});
  player.WaitUntil("the scene to be back", [&] { return scene().IsRunning(); });
  EXPECT_TRUE(scene().IsRunning());
}

TEST_F(ResultSceneTest, ALevelUpWaitsForATapUnderAHeroResult) {
  SignIn();
  Scenes().PushLevelUp();
  player.Settle();
  Scenes().PushHeroCard(HEROCARD_GAIN, {});
  // The hero result goes by itself in this time, but the level-up beneath it still covers the
  // scene until it is tapped.
  player.Wait(5s);
  EXPECT_FALSE(scene().IsRunning());
  player.TapAt({360, 640});
  player.WaitUntil("the scene to be back", [&] { return scene().IsRunning(); });
}

}  // namespace
