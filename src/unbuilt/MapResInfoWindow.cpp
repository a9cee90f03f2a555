/*
 * Keeps none of the animations, map object, resource data or tile map it is given, so nothing here
 * depends on their lifetime; ProcLogic is done at once.
 */
#include "NewWorld/MapResInfoWindow.h"

#include "unbuilt/Unbuilt.h"

MapResInfoWindow::MapResInfoWindow(engine::Node*, AniFileData*, AniFileData*,
                                   const MsgWorldMapObject&, const MsgWorldMapResourcePotInfo&,
                                   const SvTileMap&, int) {
  ReportUnbuilt("MapResInfoWindow");
}

int MapResInfoWindow::ProcLogic() { return 1; }
