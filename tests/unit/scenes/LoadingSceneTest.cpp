/*
 * Checks what the loading scenes do between the old scene and their target: apply pending resets,
 * hand over data and preload for the city. Each test starts a load, directly or through the scene
 * controller, and waits until the running scene has the target's tag.
 */
#include <memory>
#include <string>

#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Table/CommonTextTable.h"
#include "Table/SvTableLoader.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneCustom.h"
#include "scenes/LoadingSceneSimple.h"
#include "support/ResourceTest.h"
#include "support/Stage.h"

namespace {

constexpr char kPreloadBackground[] = "Common/Loading/Loading_BG.jpg";

class LoadingSceneTest : public support::Stage {
 protected:
  void WaitForScene(SceneTags tags) {
    player.WaitUntil("the target", [tags] {
      return engine::Director::Get().GetRunningScene()->GetTag() == tags.scene;
    });
  }
};

TEST_F(LoadingSceneTest, PendingResetsAreAppliedBeforeTheTargetIsBuilt) {
  // A table that only the French roots lead to, so the roots have to be rebuilt first.
  support::ResourceTest::WriteTable(
      SvPathGetter::Get()->GetWritablePath() + "Localization/FR/Table/Text/CommonTextTable.csv",
      "Key,Text,\nOK,D'accord,\n");
  SvClientUserDataManager::Get()->Change([](auto& data) { data.country_code = "FR"; });
  // These calls only ask for the resets, and the loading scene carries them out. If it built the
  // target first, the target would still read the old text for OK.
  SvPathGetter::Get()->RequestReset();
  SvTableLoader::Get()->RequestReset();

  std::string seen_by_target;
  const auto target = [&] {
    seen_by_target = CommonText("OK");
    return GameScene::Create<GameScene>(scene_tags::kLevelUp);
  };
  engine::MakeRef<LoadingSceneSimple>(target, 0.5f, /*preload=*/false)->Start();
  WaitForScene(scene_tags::kLevelUp);
  EXPECT_EQ(seen_by_target, "D'accord");
}

TEST_F(LoadingSceneTest, TargetGetsItsDataAfterTheCallersCopyIsGone) {
  const auto target = [](const SceneData& data) {
    EXPECT_EQ(std::get<NewWorldMapSceneData>(data).target_lord_id, "a lord far across the sea");
    return GameScene::Create<GameScene>(scene_tags::kLevelUp);
  };
  // The data sits on the heap so that it can be freed before the target is built. A loading scene
  // that kept only a reference would then read freed memory. The text is too long to be stored
  // inside the string object, so its characters are freed too.
  auto data = std::make_unique<SceneData>(NewWorldMapSceneData{"a lord far across the sea"});
  engine::MakeRef<LoadingSceneCustom>(target, *data, 0.5f)->Start();
  data.reset();
  WaitForScene(scene_tags::kLevelUp);
}

TEST_F(LoadingSceneTest, KindWithoutASceneLeadsToTheCityWithoutPreloading) {
  SignIn();
  Scenes().SceneChange(SCENE_BATTLE_TEST);
  player.WaitFor("Loading");
  // Looked for only once "Loading" is visible, since before that the background would be missing
  // anyway.
  EXPECT_FALSE(player.Sees(kPreloadBackground));
  WaitForScene(scene_tags::kCity);
  // The kind that was asked for is kept, even though the city is what is shown.
  EXPECT_EQ(Scenes().current_kind(), SCENE_BATTLE_TEST);

  Scenes().SceneChange(SCENE_CITY);
  player.WaitFor(kPreloadBackground);
}

}  // namespace
