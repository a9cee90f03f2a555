// Plays the controller's current battle data from the first turn to the result,
// and then goes back.
#pragma once

#include <memory>

#include "Common/Navigation/SceneData.h"
#include "scenes/GameScene.h"

class BattleView;

class BattleScene : public GameScene {
 public:
  static ScenePtr scene(const BattleSceneData& data);

  explicit BattleScene(BattleSceneData data);
  ~BattleScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  std::optional<int> GetRemainingTurns() const override;

 private:
  enum class Mode { Running = 0, Finished = 2, Leaving = 3 };

  void Init() override;
  int gameLogic(float dt) override;

  void CreateView();
  void SetBattleSceneData();
  void menuClose();

  BattleSceneData data_;
  Mode mode_ = Mode::Running;
  std::unique_ptr<BattleView> view_;
};
