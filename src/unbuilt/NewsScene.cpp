/*
 * Returns an UnbuiltScene under the news tag, so opening the news leads to the city.
 */
#include "scenes/NewsScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr NewsScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kNews, "NewsScene");
}
