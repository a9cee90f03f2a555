// The replay of one arena match,
// pushed over the list of highlights.
#pragma once

#include "messages/Fwd.h"
#include "scenes/GameScene.h"

class ChampsReplayScene : public GameScene {
 public:
  static ScenePtr scene(const MsgChampsReplayInfo& replay);
};
