/*
 * Reports itself as unbuilt when constructed, and ProcLogic returns 1 from the first call.
 */
#include "arena/ArenaSmallWindow.h"

#include "unbuilt/Unbuilt.h"

ArenaSmallWindow::ArenaSmallWindow(engine::Node*, int) { ReportUnbuilt("ArenaSmallWindow"); }

int ArenaSmallWindow::ProcLogic() { return 1; }
