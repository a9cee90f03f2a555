/*
 * Picks the expansion's kind from slot and tab, then lets that window run: ProcLogic passes each
 * call on and returns its result.
 */
#include "City/CityWindowExpand.h"

#include "engine/platform/Log.h"

using enum ExpandWindow::E_EXPAND_TYPE;

ExpandWindow::E_EXPAND_TYPE CityWindowExpand::KindOf(CitySlot slot, CityWindowKind kind) {
  // The slot goes first, so the tab's kind has no say in the prison.
  if (slot == CitySlot::Prison) return Prison;
  return kind == CityWindowKind::ExpandBag ? PalaceBag : Heroes;
}

CityWindowExpand::CityWindowExpand(const CityWindowPlace& place) : CityWindow(place) {
  engine::Log::Debug("------START EXPAND------");
  expansion_ =
      std::make_unique<ExpandWindow>(place.parent, KindOf(place.slot, place.kind), place.z);
}

CityWindowExpand::~CityWindowExpand() { engine::Log::Debug("------END EXPAND------"); }

int CityWindowExpand::ProcLogic() { return expansion_->ProcLogic(); }
