/*
 * Logs a warning and finishes at once; the response taken by mutable reference is not written to.
 */
#include "NewWorld/WonderWindow.h"

#include "unbuilt/Unbuilt.h"

WonderWindow::WonderWindow(engine::Node*, const MsgWorldMapObject&, AniFileData*,
                           const WonderEventModel&, MsgWorldmapWonderdetailResponse&, int) {
  ReportUnbuilt("WonderWindow");
}

int WonderWindow::ProcLogic() { return 1; }
