/*
 * Builds a defence view under the window's parent node at its z, and passes that view's ProcLogic
 * result straight on.
 */
#include "City/CityWindowDefense.h"

#include "engine/platform/Log.h"

CityWindowDefense::CityWindowDefense(const CityWindowPlace& place) : CityWindow(place) {
  engine::Log::Debug("------START DEFENSE------");
  view_ = std::make_unique<DefenseView>(place.parent, place.z);
}

CityWindowDefense::~CityWindowDefense() { engine::Log::Debug("------END DEFENSE------"); }

int CityWindowDefense::ProcLogic() { return view_->ProcLogic(); }
