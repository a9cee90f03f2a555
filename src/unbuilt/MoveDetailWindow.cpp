/*
 * Logs a warning and finishes on the first ProcLogic. SetRuneTbl may be called at any point, but
 * discards the table.
 */
#include "NewWorld/MoveDetailWindow.h"

#include "unbuilt/Unbuilt.h"

MoveDetailWindow::MoveDetailWindow(engine::Node*, AniFileData*, const WorkWaitingBar&,
                                   const MsgWorldMapObject&, const SvTileMap&, int) {
  ReportUnbuilt("MoveDetailWindow");
}

int MoveDetailWindow::ProcLogic() { return 1; }
void MoveDetailWindow::SetRuneTbl(const std::vector<MsgTimeRuneTable>&) {}
