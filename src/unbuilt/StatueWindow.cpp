/*
 * Logs a warning, ignores the map object and returns 1 from the first ProcLogic.
 */
#include "NewWorld/StatueWindow.h"

#include "unbuilt/Unbuilt.h"

StatueWindow::StatueWindow(engine::Node*, const MsgWorldMapObject&, int) {
  ReportUnbuilt("StatueWindow");
}

int StatueWindow::ProcLogic() { return 1; }
