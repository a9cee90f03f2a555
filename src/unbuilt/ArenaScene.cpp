/*
 * Opens as an UnbuiltScene with the arena's tag and name.
 */
#include "scenes/ArenaScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr ArenaScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kArena, "ArenaScene");
}
