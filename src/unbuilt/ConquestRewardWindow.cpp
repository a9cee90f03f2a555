/*
 * Reports itself as unbuilt without reading the message or the flag; ProcLogic returns 1.
 */
#include "Conquest/ConquestRewardWindow.h"

#include "unbuilt/Unbuilt.h"

ConquestRewardWindow::ConquestRewardWindow(const MsgCtf&, engine::Node*, bool, int) {
  ReportUnbuilt("ConquestRewardWindow");
}

int ConquestRewardWindow::ProcLogic() { return 1; }
