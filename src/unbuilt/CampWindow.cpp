/*
 * Reports itself as unbuilt and keeps none of its arguments; ProcLogic returns 1.
 */
#include "World/CampWindow.h"

#include "unbuilt/Unbuilt.h"

CampWindow::CampWindow(std::string, const MsgDungeon*, engine::Node*, int) {
  ReportUnbuilt("CampWindow");
}

int CampWindow::ProcLogic() { return 1; }
