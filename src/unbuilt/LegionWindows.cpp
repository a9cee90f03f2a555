// The window that the battlefield opens from the world boss's bar.

#include "World/WorldBossWindow.h"
#include "unbuilt/Unbuilt.h"

WorldBossWindow::WorldBossWindow(engine::Node*, int) { ReportUnbuilt("WorldBossWindow"); }
int WorldBossWindow::ProcLogic() { return 1; }
