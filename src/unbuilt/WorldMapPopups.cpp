/*
 * Logs a warning and ends on the first ProcLogic, so no dungeon is skipped from here.
 */
#include "World/DungeonSkipWindow.h"
#include "unbuilt/Unbuilt.h"

DungeonSkipWindow::DungeonSkipWindow(engine::Node*, const MsgDungeon&, int) {
  ReportUnbuilt("DungeonSkipWindow");
}
int DungeonSkipWindow::ProcLogic() { return 1; }
