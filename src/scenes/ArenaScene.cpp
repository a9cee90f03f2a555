#include "scenes/ArenaScene.h"

#include "Common/Navigation/SceneController.h"
#include "arena/ArenaSmallWindow.h"

GameScene::ScenePtr ArenaScene::scene() { return Create<ArenaScene>(scene_tags::kArena); }

ArenaScene::ArenaScene() = default;
ArenaScene::~ArenaScene() = default;

void ArenaScene::OnEntered() {
  Scenes().SetRunningScene();
  // The window outlasts the battles that are pushed over it.
  if (!window_) window_ = std::make_unique<ArenaSmallWindow>(this, 1);
}

int ArenaScene::gameLogic(float dt) {
  GameScene::gameLogic(dt);
  if (mode_ == Mode::Running && window_->ProcLogic()) {
    Scenes().SceneBack();
    mode_ = Mode::Leaving;
  }
  return 0;
}
