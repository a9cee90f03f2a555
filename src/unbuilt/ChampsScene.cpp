/*
 * Opens as an UnbuiltScene; its tag is shared with ChampsReplayScene, its name is not.
 */
#include "scenes/ChampsScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr ChampsScene::scene() {
  return Create<UnbuiltScene>(scene_tags::kChamps, "ChampsScene");
}
