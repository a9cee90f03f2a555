/*
 * Accepts labels before or after construction is reported but draws none, and ProcLogic returns 1
 * without waiting for a choice.
 */
#include "Common/Windows/SelectWindow.h"

#include "unbuilt/Unbuilt.h"

SelectWindow::SelectWindow(const SelectOptions&) { ReportUnbuilt("SelectWindow"); }

void SelectWindow::AddLabel(std::string_view, Point, const TextStyle&) {}

void SelectWindow::AddLabelCenter(std::string_view, int, const TextStyle&) {}

int SelectWindow::ProcLogic() { return 1; }
