// What stands in for a scene that is not built yet: it says so and leaves on its first frame,
// for the city unless told otherwise. A pushed one is thereby popped.
#pragma once

#include <string_view>

#include "Common/Navigation/SceneData.h"
#include "scenes/GameScene.h"

class UnbuiltScene : public GameScene {
 public:
  // With SCENE_NONE it stays.
  explicit UnbuiltScene(std::string_view class_name, SCENE_TYPE next = SCENE_CITY);

 private:
  int gameLogic(float dt) override;

  SCENE_TYPE next_;
};
