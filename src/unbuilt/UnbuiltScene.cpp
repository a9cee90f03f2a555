#include "unbuilt/UnbuiltScene.h"

#include <utility>

#include "Common/Navigation/SceneController.h"
#include "unbuilt/Unbuilt.h"

UnbuiltScene::UnbuiltScene(std::string_view class_name, SCENE_TYPE next) : next_(next) {
  ReportUnbuilt(class_name);
}

int UnbuiltScene::gameLogic(float dt) {
  if (next_ != SCENE_NONE) Scenes().SceneChange(std::exchange(next_, SCENE_NONE));
  return GameScene::gameLogic(dt);
}
