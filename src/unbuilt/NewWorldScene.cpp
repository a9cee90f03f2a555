/*
 * Discards the map data and returns an UnbuiltScene under the new world tag, which leaves for the
 * city.
 */
#include "scenes/NewWorldScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr NewWorldScene::scene(const NewWorldMapSceneData&) {
  return Create<UnbuiltScene>(scene_tags::kNewWorld, "NewWorldScene");
}
