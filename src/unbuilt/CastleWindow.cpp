/*
 * Reports itself as unbuilt, leaves the tile map unread and returns 1 from ProcLogic.
 */
#include "NewWorld/CastleWindow.h"

#include "unbuilt/Unbuilt.h"

CastleWindow::CastleWindow(engine::Node*, int, AniFileData*, const SvTileMap&, int) {
  ReportUnbuilt("CastleWindow");
}

int CastleWindow::ProcLogic() { return 1; }
