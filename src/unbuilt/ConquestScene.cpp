/*
 * Opens as an UnbuiltScene with the conquest tag and name.
 */
#include "scenes/ConquestScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr ConquestScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kConquest, "ConquestScene");
}
