/*
 * Opens as an UnbuiltScene under the battle tag, ignoring the battle data.
 */
#include "scenes/BattleScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr BattleScene::scene(const BattleSceneData&) {
  return Create<UnbuiltScene>(scene_tags::kBattle, "BattleScene");
}
