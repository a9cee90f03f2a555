/*
 * Reports itself as unbuilt, shows none of the rewards and returns 1 from ProcLogic.
 */
#include "Item/CubePickView.h"

#include "unbuilt/Unbuilt.h"

CubePickView::CubePickView(engine::Node*, const std::vector<MsgReward>&, const std::string&) {
  ReportUnbuilt("CubePickView");
}

int CubePickView::ProcLogic() { return 1; }
