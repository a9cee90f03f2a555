/*
 * Hands the equipment and the premium flag to an EquipPickView, which the scene owns and _ProcView
 * polls.
 */
#include "scenes/EquipPickScene.h"

GameScene::ScenePtr EquipPickScene::scene(const std::vector<MsgEquip>& equips, bool premium) {
  return CreateWithView<EquipPickScene>(scene_tags::kPickResult, equips, premium);
}

void EquipPickScene::SetView(const std::vector<MsgEquip>& equips, bool premium) {
  view_ = std::make_unique<EquipPickView>(this, equips, premium);
}
