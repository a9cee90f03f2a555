/*
 * Puts an UnbuiltScene with the plain tag where the logo would be shown.
 */
#include "scenes/LogoScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr LogoScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kPlain, "LogoScene", SCENE_TITLE);
}
