/*
 * Stands in for the upgrade window: construction only logs a warning, and ProcLogic reports done
 * at once.
 */
#include "Equip/EquipUpgradeWindow.h"
#include "unbuilt/Unbuilt.h"

EquipUpgradeWindow::EquipUpgradeWindow(engine::Node*, const MsgEquip&, int, int) {
  ReportUnbuilt("EquipUpgradeWindow");
}

int EquipUpgradeWindow::ProcLogic() { return 1; }
