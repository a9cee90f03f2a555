/*
 * Plays no growth display for any style: construction logs, and the first ProcLogic returns 1.
 */
#include "Hero/HeroGrowUpView.h"

#include "unbuilt/Unbuilt.h"

HeroGrowUpView::HeroGrowUpView(E_GROW_UP_STYLE, engine::Node*, const HeroModel&, int) {
  ReportUnbuilt("HeroGrowUpView");
}

int HeroGrowUpView::ProcLogic() { return 1; }
