/*
 * Covers two defence views that each log their own name and finish at once. The slot vector passed
 * by pointer is never touched, so the caller's line-up stays as it was.
 */
#include "Hero/HeroDefensePosView.h"
#include "Hero/HeroDefenseSelView.h"
#include "unbuilt/Unbuilt.h"

HeroDefenseSelView::HeroDefenseSelView(engine::Node*, std::vector<HeroSlot>*, int, int, int) {
  ReportUnbuilt("HeroDefenseSelView");
}

int HeroDefenseSelView::ProcLogic() { return 1; }

HeroDefensePosView::HeroDefensePosView(engine::Node*, const MsgLegionScoutResponse&, int) {
  ReportUnbuilt("HeroDefensePosView");
}

int HeroDefensePosView::ProcLogic() { return 1; }
