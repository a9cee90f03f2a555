/*
 * Opens as an UnbuiltScene with the dungeon tag and name.
 */
#include "scenes/DungeonScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr DungeonScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kDungeon, "DungeonScene");
}
