/*
 * Takes its strings and history list by value and drops them, logs a warning and is done at once.
 */
#include "legion/RaidHistoryWindow.h"

#include "unbuilt/Unbuilt.h"

RaidHistoryWindow::RaidHistoryWindow(engine::Node*, std::string, std::vector<MsgRaidHistory>,
                                     std::string, int) {
  ReportUnbuilt("RaidHistoryWindow");
}

int RaidHistoryWindow::ProcLogic() { return 1; }
