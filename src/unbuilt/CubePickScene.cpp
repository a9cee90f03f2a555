/*
 * Opens as an UnbuiltScene under the tag shared with EquipPickScene, ignoring the rewards.
 */
#include "scenes/CubePickScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr CubePickScene::scene(const std::vector<MsgReward>&, const std::string&) {
  return Create<UnbuiltScene>(scene_tags::kPickResult, "CubePickScene");
}
