// The hero picker's sale, and the second step of its training.
#include "Hero/HeroView.h"
#include "unbuilt/Unbuilt.h"

void HeroView::SendNet_SellInfo() { ReportUnbuilt("HeroView sale"); }

void HeroView::_ConfirmSaleOrTraining() {
  ReportUnbuilt(mode() == HEROVIEW_SELL ? "HeroView sale" : "HeroView training");
  _Leave(nullptr);
}

HeroView::TrainExp HeroView::GetTrainExp() const { return {}; }
