/*
 * Logs the view as unbuilt on construction; the first ProcLogic already returns 1, meaning done.
 */
#include "Equip/EquipPickView.h"

#include "unbuilt/Unbuilt.h"

EquipPickView::EquipPickView(engine::Node*, const std::vector<MsgEquip>&, bool) {
  ReportUnbuilt("EquipPickView");
}

int EquipPickView::ProcLogic() { return 1; }
