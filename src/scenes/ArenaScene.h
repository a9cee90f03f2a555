// The arena's list of opponents,
// pushed over the legion battlefield.
#pragma once

#include <memory>

#include "scenes/GameScene.h"

class ArenaSmallWindow;

class ArenaScene : public GameScene {
 public:
  static ScenePtr scene();

  ArenaScene();
  ~ArenaScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }

 private:
  enum class Mode { Running = 0, Leaving = 2 };

  void OnEntered() override;
  int gameLogic(float dt) override;

  Mode mode_ = Mode::Running;
  std::unique_ptr<ArenaSmallWindow> window_;
};
