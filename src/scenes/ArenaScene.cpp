/*
 * Runs the arena window each frame until it reports that it is done, then hands its result to the
 * callback and goes back.
 */
#include "scenes/ArenaScene.h"

#include <utility>

#include "Common/Navigation/SceneController.h"
#include "arena/ArenaSmallWindow.h"

GameScene::ScenePtr ArenaScene::scene(SceneFactory::ArenaLeft on_left) {
  return Create<ArenaScene>(scene_tags::kArena, std::move(on_left));
}

ArenaScene::ArenaScene(SceneFactory::ArenaLeft on_left) : on_left_(std::move(on_left)) {}
ArenaScene::~ArenaScene() = default;

void ArenaScene::OnEntered() {
  Scenes().SetRunningScene();
  // The window outlasts the battles that are pushed over it.
  if (!window_) window_ = std::make_unique<ArenaSmallWindow>(this, 1);
}

int ArenaScene::gameLogic(float dt) {
  GameScene::gameLogic(dt);
  if (mode_ == Mode::Running && window_->ProcLogic()) {
    // The callback gets its value before the scene goes back, and Leaving keeps both from
    // happening twice.
    if (on_left_) on_left_(window_->fight_wait());
    Scenes().SceneBack();
    mode_ = Mode::Leaving;
  }
  return 0;
}
