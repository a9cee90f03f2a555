/*
 * Finishes without offering a choice: ProcLogic returns 1 straight away, and TouchedSelBtn stays
 * false, so a caller never sees a selection.
 */
#include "Hero/HeroBattleSelView.h"

#include "unbuilt/Unbuilt.h"

HeroBattleSelView::HeroBattleSelView(engine::Node*, HERO_BATTLE_VIEW_TYPE, bool, const TargetApi&,
                                     E_BATTLE_VIEW, int) {
  ReportUnbuilt("HeroBattleSelView");
}

int HeroBattleSelView::ProcLogic() { return 1; }

bool HeroBattleSelView::TouchedSelBtn() const { return false; }
