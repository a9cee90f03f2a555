/*
 * Turns the player back to the city. ProcLogic returns nothing here, so the layer cannot report
 * itself done and changes scene instead.
 */
#include "NewWorld/NewWorldTileLayer.h"

#include <utility>

#include "Common/Navigation/SceneController.h"
#include "unbuilt/Unbuilt.h"

NewWorldTileLayer::NewWorldTileLayer(engine::Node*, const std::string&, int) {
  ReportUnbuilt("NewWorldTileLayer");
}

void NewWorldTileLayer::ProcLogic() {
  // The exchange yields the old flag while setting it, so only the first call requests the change.
  if (!std::exchange(leaving_, true)) Scenes().SceneChange(SCENE_CITY);
}

void NewWorldTileLayer::SetHold(bool) {}
