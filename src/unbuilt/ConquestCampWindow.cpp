/*
 * Reports itself as unbuilt and leaves the message it could modify untouched; ProcLogic returns 1.
 */
#include "Conquest/ConquestCampWindow.h"

#include "unbuilt/Unbuilt.h"

ConquestCampWindow::ConquestCampWindow(MsgCtf&, engine::Node*, int) {
  ReportUnbuilt("ConquestCampWindow");
}

int ConquestCampWindow::ProcLogic() { return 1; }
