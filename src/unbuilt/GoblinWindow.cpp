/*
 * Warns in the log when constructed, then returns 1 from ProcLogic so its owner sees it finished.
 */
#include "World/GoblinWindow.h"

#include "unbuilt/Unbuilt.h"

GoblinWindow::GoblinWindow(engine::Node*, std::string, int, int) { ReportUnbuilt("GoblinWindow"); }

int GoblinWindow::ProcLogic() { return 1; }
