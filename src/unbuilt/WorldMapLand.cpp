/*
 * Sends the player to the city from ProcLogic, which also reports done. SetScrollEnabled answers
 * false whether asked to enable or disable scrolling.
 */
#include "World/WorldMapLand.h"

#include "Common/Navigation/SceneController.h"
#include "unbuilt/Unbuilt.h"

WorldMapLand::WorldMapLand(engine::Node*, int, EFFECT_SOUND_TYPE) { ReportUnbuilt("WorldMapLand"); }

void WorldMapLand::InitView() {}

int WorldMapLand::ProcLogic() {
  Scenes().SceneChange(SCENE_CITY);
  return 1;
}

bool WorldMapLand::SetScrollEnabled(bool) { return false; }
