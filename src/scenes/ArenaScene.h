// The arena's list of opponents,
// pushed over the legion battlefield.
#pragma once

#include <memory>

#include "Common/Navigation/SceneFactory.h"
#include "scenes/GameScene.h"

class ArenaSmallWindow;

class ArenaScene : public GameScene {
 public:
  static ScenePtr scene(SceneFactory::ArenaLeft on_left);

  explicit ArenaScene(SceneFactory::ArenaLeft on_left);
  // Defined in the .cpp, where ArenaSmallWindow is a complete type, as the unique_ptr needs.
  ~ArenaScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }

 private:
  // GetMode gives these numbers out as plain ints.
  enum class Mode { Running = 0, Leaving = 2 };

  void OnEntered() override;
  int gameLogic(float dt) override;

  // May be empty, in which case leaving reports nothing.
  SceneFactory::ArenaLeft on_left_;
  Mode mode_ = Mode::Running;
  std::unique_ptr<ArenaSmallWindow> window_;
};
