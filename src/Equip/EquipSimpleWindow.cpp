/*
 * Shows a catalogue entry in the same row as an owned piece, by first turning the entry into a
 * MsgEquip. It talks to no server, and its ProcLogic gives non-zero once the closing has ended.
 */
#include "Equip/EquipSimpleWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Equip/EquipList.h"

namespace {

constexpr int kBoxY = 240;
constexpr int kListShift = -30;

}  // namespace

// Fields that are not set here, such as the enchant level and the wearer, keep the defaults of
// MsgEquip.
MsgEquip EquipSimpleWindow::FromCatalogue(const MsgEquipData& data) {
  MsgEquip equip;
  equip.name = data.name;
  equip.prefix = data.prefix;
  equip.type_equip_slot = data.type_equip_slot;
  equip.type_equip = data.type_equip;
  equip.grade = data.grade;
  equip.is_unique = data.is_unique;
  equip.option_desces = data.option_desces;
  equip.pow_bonus = data.min_stat.power;
  equip.int_bonus = data.min_stat.intel;
  equip.lds_bonus = data.min_stat.lead;
  return equip;
}

EquipSimpleWindow::EquipSimpleWindow(engine::Node* parent, const MsgEquipData& data, int z)
    : equip_(FromCatalogue(data)) {
  Init(parent, window_frames::kDialog, z);
  CreateTitle(equip_.name);
  engine::Sprite* box = sprites()
                            .AddSprite(content(), window_file(), equip_frames::kRow,
                                       BelowFrameTop({kScreenCenterX, kBoxY}))
                            .GetSprite();
  // The row's origin is its centre, so the texts are moved half a screen to the left, and 30
  // further.
  CreateEquipList(equip_, box, nullptr, -kScreenWidth / 2 + kListShift, EquipPrice::Shown);
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

EquipSimpleWindow::~EquipSimpleWindow() = default;

int EquipSimpleWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // A touch that already leaves the window is not also tried on the button.
  if (!TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
