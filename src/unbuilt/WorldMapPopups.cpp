#include "World/DungeonSkipWindow.h"
#include "World/ExpandCheckWindow.h"
#include "World/ExploitationWindow.h"
#include "World/RaidWindow.h"
#include "World/VisitorFindWindow.h"
#include "unbuilt/Unbuilt.h"

ExploitationWindow::ExploitationWindow(engine::Node*, std::string, const MsgSpawn&, bool, int) {
  ReportUnbuilt("ExploitationWindow");
}
int ExploitationWindow::ProcLogic() { return 1; }

RaidWindow::RaidWindow(engine::Node*, const MsgDevan&, const MsgPioneerGain*, int) {
  ReportUnbuilt("RaidWindow");
}
int RaidWindow::ProcLogic() { return 1; }

VisitorFindWindow::VisitorFindWindow(engine::Node*, std::string_view, const MsgPioneerGain&, int) {
  ReportUnbuilt("VisitorFindWindow");
}
int VisitorFindWindow::ProcLogic() { return 1; }

// Nothing is full until the check is built.
ExpandCheckWindow::ExpandCheckWindow(engine::Node*, EXPAND_TYPE, int) : go_ahead_(true) {
  ReportUnbuilt("ExpandCheckWindow");
}
int ExpandCheckWindow::ProcLogic() { return 1; }

DungeonSkipWindow::DungeonSkipWindow(engine::Node*, const MsgDungeon&, int) {
  ReportUnbuilt("DungeonSkipWindow");
}
int DungeonSkipWindow::ProcLogic() { return 1; }
