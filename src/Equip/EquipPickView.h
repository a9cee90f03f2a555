// Opens a box and presents the piece of equipment in it.
// The equipment pick scene hosts and polls it.
#pragma once

#include <memory>
#include <vector>

#include "animation/AniCtrl.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Records.h"

class EquipPickView {
 public:
  EquipPickView(engine::Node* parent, const std::vector<MsgEquip>& equips, bool premium);
  ~EquipPickView();

  // Non-zero once the player has tapped after the piece was described.
  int ProcLogic();

 private:
  enum class State { Revealing, Described, Finished };

  void _CreatePlain();
  void _CreatePremium();
  void _AddStar();
  void _ShowInfo();

  State state_ = State::Revealing;
  MsgEquip equip_;
  int stars_ = 0;
  Attached<engine::Layer> layer_;
  engine::RefPtr<AniFileData> light_file_;
  engine::RefPtr<AniFileData> box_file_;
  std::unique_ptr<AniCtrl> light_;
  engine::RefPtr<engine::Sprite> icon_;
};
