/*
 * Polls _ProcView while Showing; its first true calls SceneBack once and sets Leaving.
 */
#include "scenes/ResultScene.h"

#include "Common/Navigation/SceneController.h"

int ResultScene::gameLogic(float dt) {
  GameScene::gameLogic(dt);
  if (mode_ == Mode::Showing && _ProcView()) {
    Scenes().SceneBack();
    mode_ = Mode::Leaving;
  }
  return 0;
}
