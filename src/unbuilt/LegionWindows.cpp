// The windows that the battlefield opens from the world boss's bar.

#include "World/WorldBossWindow.h"
#include "legion/LegionSkillWindow.h"
#include "unbuilt/Unbuilt.h"

WorldBossWindow::WorldBossWindow(engine::Node*, int) { ReportUnbuilt("WorldBossWindow"); }
int WorldBossWindow::ProcLogic() { return 1; }

LegionSkillWindow::LegionSkillWindow(engine::Node*, const MsgLegion&, int) {
  ReportUnbuilt("LegionSkillWindow");
}
int LegionSkillWindow::ProcLogic() { return 1; }
