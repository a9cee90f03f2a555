/*
 * Returns an UnbuiltScene under the title tag, which requests the city on its first frame.
 */
#include "scenes/TitleScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr TitleScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kTitle, "TitleScene");
}
