#include "Equip/EquipInfoWindow.h"
#include "Equip/EquipUpgradeWindow.h"
#include "Equip/EquipView.h"
#include "unbuilt/Unbuilt.h"

EquipInfoWindow::EquipInfoWindow(engine::Node*, HeroModel&, int, int, E_VIEW_BTN_TYPE, int) {
  ReportUnbuilt("EquipInfoWindow");
}

int EquipInfoWindow::ProcLogic() { return 1; }

EquipView::EquipView(engine::Node*, AniFileData*, HeroModel&, int, int) {
  ReportUnbuilt("EquipView");
}

int EquipView::ProcLogic() { return 1; }

EquipUpgradeWindow::EquipUpgradeWindow(engine::Node*, const MsgEquip&, int, int) {
  ReportUnbuilt("EquipUpgradeWindow");
}

int EquipUpgradeWindow::ProcLogic() { return 1; }
