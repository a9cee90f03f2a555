/*
 * Reports itself as unbuilt, ignores the replay it is given and returns 1 from ProcLogic.
 */
#include "arena/ChampsReplayWindow.h"

#include "unbuilt/Unbuilt.h"

ChampsReplayWindow::ChampsReplayWindow(engine::Node*, int, const MsgChampsReplayInfo&) {
  ReportUnbuilt("ChampsReplayWindow");
}

int ChampsReplayWindow::ProcLogic() { return 1; }
