/*
 * Opens as an UnbuiltScene under the tag that ChampsScene uses too, ignoring the replay.
 */
#include "scenes/ChampsReplayScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr ChampsReplayScene::scene(const MsgChampsReplayInfo&) {
  return Create<UnbuiltScene>(scene_tags::kChamps, "ChampsReplayScene");
}
