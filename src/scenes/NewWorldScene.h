// The new world's tile map with its castles and marches,
// under the main menu bar.
#pragma once

#include "Common/Navigation/SceneData.h"
#include "scenes/GameScene.h"

class NewWorldScene : public GameScene {
 public:
  static ScenePtr scene(const NewWorldMapSceneData& data);
};
