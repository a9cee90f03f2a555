/*
 * Logs a warning and reports done at once, without dereferencing the lord info pointer or keeping
 * it.
 */
#include "NewWorld/LordInfoWindow.h"

#include "unbuilt/Unbuilt.h"

LordInfoWindow::LordInfoWindow(engine::Node*, bool, bool, const MsgWorldMapLordInfo*, int) {
  ReportUnbuilt("LordInfoWindow");
}

int LordInfoWindow::ProcLogic() { return 1; }
