/*
 * Returns an UnbuiltScene under the world map tag, which logs this name and leaves for the city.
 */
#include "scenes/WorldMapScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr WorldMapScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kWorldMap, "WorldMapScene");
}
