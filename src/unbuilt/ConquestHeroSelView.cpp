/*
 * Reports itself as unbuilt and neither reads nor changes the messages passed by reference;
 * ProcLogic returns 1.
 */
#include "Conquest/ConquestHeroSelView.h"

#include "unbuilt/Unbuilt.h"

ConquestHeroSelView::ConquestHeroSelView(engine::Node*, int, ConquestPartyView, MsgCtf&,
                                         const MsgCtfFortMember*, MsgFort&, int) {
  ReportUnbuilt("ConquestHeroSelView");
}

int ConquestHeroSelView::ProcLogic() { return 1; }
