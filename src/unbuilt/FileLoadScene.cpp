/*
 * Hands out an UnbuiltScene under the plain tag, which logs this name and leaves for the city.
 */
#include "scenes/FileLoadScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr FileLoadScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kPlain, "FileLoadScene");
}
