/*
 * Reports itself as unbuilt and reads neither the event nor the tile map; ProcLogic returns 1.
 */
#include "NewWorld/DestructionEyeWindow.h"

#include "unbuilt/Unbuilt.h"

DestructionEyeWindow::DestructionEyeWindow(engine::Node*, const WonderEventModel&, const SvTileMap&,
                                           AniFileData*, int) {
  ReportUnbuilt("DestructionEyeWindow");
}

int DestructionEyeWindow::ProcLogic() { return 1; }
