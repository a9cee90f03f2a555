/*
 * Leaves the hero passed by mutable reference unchanged, logs a warning and finishes on the first
 * ProcLogic.
 */
#include "Hero/HeroDetailView.h"

#include "unbuilt/Unbuilt.h"

HeroDetailView::HeroDetailView(engine::Node*, HeroModel&, int, const HeroDetailOptions&) {
  ReportUnbuilt("HeroDetailView");
}

int HeroDetailView::ProcLogic() { return 1; }
