/*
 * Logs the given name on construction, then asks for the city from the first gameLogic call.
 */
#include "unbuilt/UnbuiltScene.h"

#include <utility>

#include "Common/Navigation/SceneController.h"
#include "unbuilt/Unbuilt.h"

UnbuiltScene::UnbuiltScene(std::string_view class_name) { ReportUnbuilt(class_name); }

int UnbuiltScene::gameLogic(float dt) {
  // leaving_ is set before the request is made, so later frames run only the base logic.
  if (!std::exchange(leaving_, true)) Scenes().SceneChange(SCENE_CITY);
  return GameScene::gameLogic(dt);
}
