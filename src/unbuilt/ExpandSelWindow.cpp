/*
 * Ignores the kind and number it is given, logs a warning and finishes on the first ProcLogic.
 */
#include "Item/ExpandSelWindow.h"

#include "unbuilt/Unbuilt.h"

ExpandSelWindow::ExpandSelWindow(engine::Node*, Kind, int) { ReportUnbuilt("ExpandSelWindow"); }

int ExpandSelWindow::ProcLogic() { return 1; }
