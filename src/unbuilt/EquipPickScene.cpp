/*
 * Opens as an UnbuiltScene under the pick-result tag, ignoring the equipment and the flag.
 */
#include "scenes/EquipPickScene.h"

#include "unbuilt/UnbuiltScene.h"

GameScene::ScenePtr EquipPickScene::scene(const std::vector<MsgEquip>&, bool) {
  return Create<UnbuiltScene>(scene_tags::kPickResult, "EquipPickScene");
}
