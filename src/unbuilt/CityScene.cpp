/*
 * Opens as an UnbuiltScene under the city tag, passing SCENE_NONE instead of the default.
 */
#include "scenes/CityScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr CityScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kCity, "CityScene", SCENE_NONE);
}
