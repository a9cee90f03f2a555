// Plays the controller's current battle data from the first turn to the result,
// and then goes back.
#pragma once

#include "Common/Navigation/SceneData.h"
#include "scenes/GameScene.h"

class BattleScene : public GameScene {
 public:
  static ScenePtr scene(const BattleSceneData& data);
};
