// What stands in for a scene that is not built yet: it says so and leaves for the city on its first
// frame. A pushed one is thereby popped.
#pragma once

#include <string_view>

#include "scenes/GameScene.h"

class UnbuiltScene : public GameScene {
 public:
  explicit UnbuiltScene(std::string_view class_name);

 private:
  int gameLogic(float dt) override;

  bool leaving_ = false;
};
