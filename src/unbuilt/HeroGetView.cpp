/*
 * Shows none of the pick results it receives; it logs a warning and is done at once.
 */
#include "Hero/HeroGetView.h"

#include "unbuilt/Unbuilt.h"

HeroGetView::HeroGetView(E_HEROCARD_VIEW, const std::vector<MsgPickResult>&, engine::Node*, int) {
  ReportUnbuilt("HeroGetView");
}

int HeroGetView::ProcLogic() { return 1; }
