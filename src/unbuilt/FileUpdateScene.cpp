/*
 * Supplies an UnbuiltScene with the plain tag, so entering it leads on to the city.
 */
#include "scenes/FileUpdateScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr FileUpdateScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kPlain, "FileUpdateScene");
}
