// The replay of one arena match,
// pushed over the list of highlights.
#pragma once

#include <memory>

#include "messages/Records.h"
#include "scenes/GameScene.h"

class ChampsReplayWindow;

class ChampsReplayScene : public GameScene {
 public:
  static ScenePtr scene(const MsgChampsReplayInfo& replay);

  explicit ChampsReplayScene(MsgChampsReplayInfo replay);
  // Defined in the .cpp, where ChampsReplayWindow is complete, as the unique_ptr member requires.
  ~ChampsReplayScene() override;

  int GetMode() const override { return static_cast<int>(mode_); }
  void PlayBGM() override;

 private:
  enum class Mode { Running, Closed, Leaving };

  void Init() override;
  void OnEntered() override;
  int gameLogic(float dt) override;

  void CreateWindow();

  // The scene's own copy, so the record passed to scene() need not outlive that call. Declared
  // before window_, it is also destroyed after it.
  MsgChampsReplayInfo replay_;
  Mode mode_ = Mode::Running;
  std::unique_ptr<ChampsReplayWindow> window_;
};
