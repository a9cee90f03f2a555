/*
 * Logs a warning and finishes on the first ProcLogic, whichever battle view asked for it.
 */
#include "Battle/TacticsWindow.h"

#include "unbuilt/Unbuilt.h"

TacticsWindow::TacticsWindow(engine::Node*, E_BATTLE_VIEW, bool, int) {
  ReportUnbuilt("TacticsWindow");
}

int TacticsWindow::ProcLogic() { return 1; }
