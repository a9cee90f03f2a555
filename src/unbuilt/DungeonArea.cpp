/*
 * Reports itself as unbuilt, returns 1 from ProcLogic and answers false to either scroll request.
 */
#include "World/DungeonArea.h"

#include "unbuilt/Unbuilt.h"

DungeonArea::DungeonArea(int, AniFileData*, engine::Node*, EFFECT_SOUND_TYPE) {
  ReportUnbuilt("DungeonArea");
}

int DungeonArea::ProcLogic() { return 1; }

bool DungeonArea::SetScrollEnabled(bool) { return false; }
