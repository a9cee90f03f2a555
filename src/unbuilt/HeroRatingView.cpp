/*
 * Logs a warning and finishes at once, reading neither the wiki entry nor the animation pointer it
 * is handed.
 */
#include "Hero/HeroRatingView.h"

#include "unbuilt/Unbuilt.h"

HeroRatingView::HeroRatingView(engine::Node*, E_VIEW_BTN_TYPE, const HeroWikiInfo*, int, bool,
                               AniFileData*) {
  ReportUnbuilt("HeroRatingView");
}

int HeroRatingView::ProcLogic() { return 1; }
