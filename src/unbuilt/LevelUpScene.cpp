/*
 * Returns an UnbuiltScene under the level-up tag, which logs this name and goes to the city.
 */
#include "scenes/LevelUpScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr LevelUpScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kLevelUp, "LevelUpScene");
}
