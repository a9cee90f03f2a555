// The map of the legions' conquest event,
// under the main menu bar.
#pragma once

#include <memory>

#include "scenes/GameScene.h"

class ConquestMapField;
class MenuBar;

class ConquestScene : public GameScene {
 public:
  static ScenePtr scene();

  ConquestScene();
  ~ConquestScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  void PlayBGM() override;

  // Leaves for the scene that came before, or for the city after a battle.
  void CloseScene();

 private:
  enum class Mode { Closed = 0, Running = 1, Closing = 10 };

  void Init() override;
  void InitView() { mode_ = Mode::Running; }
  int gameLogic(float dt) override;

  Mode mode_ = Mode::Closed;
  bool touch_enabled_ = true;
  std::unique_ptr<ConquestMapField> map_;
  std::unique_ptr<MenuBar> bar_;
};
