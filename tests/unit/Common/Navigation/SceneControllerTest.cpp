#include <gmock/gmock.h>

#include "Common/Navigation/SceneController.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

SceneFactory::ScenePtr Blank() { return engine::MakeRef<engine::Scene>(); }

struct BlankScenes : SceneFactory {
  void StartLoading(SCENE_TYPE kind, const SceneData&) override { loaded.push_back(kind); }
  ScenePtr Battle(const BattleSceneData&) override { return Blank(); }
  ScenePtr HeroCard(E_HEROCARD_VIEW, const std::vector<MsgPickResult>&) override { return Blank(); }
  ScenePtr HeroGrowth(const HeroModel&) override { return Blank(); }
  ScenePtr EquipPick(const std::vector<MsgEquip>&, bool) override { return Blank(); }
  ScenePtr CubePick(const std::vector<MsgReward>&, const std::string&) override { return Blank(); }
  ScenePtr LevelUp() override { return Blank(); }
  ScenePtr Arena(ArenaLeft /*on_left*/) override { return Blank(); }
  ScenePtr ChampsReplay(const MsgChampsReplayInfo&) override { return Blank(); }

  std::vector<SCENE_TYPE> loaded;
};

class SceneControllerTest : public support::EngineTest {
 protected:
  BlankScenes factory;
  SceneController scenes{&factory};
};

TEST_F(SceneControllerTest, BackLeadsToThePreviousKindButNeverIntoABattle) {
  scenes.SceneChange(SCENE_TITLE);
  EXPECT_EQ(scenes.previous_kind(), SCENE_NONE);

  scenes.SceneChange(SCENE_WORLDMAP);
  scenes.SceneChange(SCENE_BATTLE, BattleSceneData{});
  scenes.SceneBack();
  EXPECT_EQ(scenes.previous_kind(), SCENE_BATTLE);
  scenes.SceneBack();
  scenes.SceneChange(SCENE_HEROCARD);

  EXPECT_THAT(factory.loaded,
              ElementsAre(SCENE_TITLE, SCENE_WORLDMAP, SCENE_BATTLE, SCENE_WORLDMAP, SCENE_CITY));
  EXPECT_EQ(scenes.current_kind(), SCENE_HEROCARD);
}

TEST_F(SceneControllerTest, ChangeOnlyPopsWhileASceneIsPushed) {
  const engine::Scene* below = &scene();
  scenes.PushBattle({});
  EXPECT_FALSE(scenes.IsRunningScene());
  Advance(1);
  const engine::Scene* battle = &scene();

  scenes.PushLevelUp();
  EXPECT_TRUE(scenes.IsRunningScene());
  Advance(1);
  EXPECT_FALSE(scenes.IsRunningScene());

  scenes.SceneChange(SCENE_WORLDMAP);
  Step();
  EXPECT_EQ(&scene(), battle);
  EXPECT_TRUE(scenes.IsRunningScene());
  scenes.SceneBack();
  Step();
  EXPECT_EQ(&scene(), below);
  EXPECT_THAT(factory.loaded, IsEmpty());
  EXPECT_EQ(scenes.current_kind(), SCENE_TITLE);
}

}  // namespace
