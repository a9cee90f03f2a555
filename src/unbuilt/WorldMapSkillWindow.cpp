/*
 * Logs a warning and finishes at once, using neither the score nor the skill. The destructor is
 * defined here because the header only declares it.
 */
#include "NewWorld/WorldMapSkillWindow.h"

#include "unbuilt/Unbuilt.h"

WorldMapSkillWindow::WorldMapSkillWindow(engine::Node*, const MsgWorldmapScoreResponse&,
                                         const MsgWorldMapSkill&, int) {
  ReportUnbuilt("WorldMapSkillWindow");
}

WorldMapSkillWindow::~WorldMapSkillWindow() = default;

int WorldMapSkillWindow::ProcLogic() { return 1; }
