// Reveals the equipment that was won.
// It is pushed, and pops itself.
#pragma once

#include <memory>

#include "Equip/EquipPickView.h"
#include "scenes/ResultScene.h"

class EquipPickScene : public ResultScene {
 public:
  static ScenePtr scene(const std::vector<MsgEquip>& equips, bool premium);

  void SetView(const std::vector<MsgEquip>& equips, bool premium);

 private:
  bool _ProcView() override { return view_->ProcLogic(); }

  std::unique_ptr<EquipPickView> view_;
};
