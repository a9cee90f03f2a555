// Checks the resource version, has any update downloaded,
// and reloads what depends on the resources before the game begins.
#pragma once

#include "scenes/GameScene.h"

class FileLoadScene : public GameScene {
 public:
  static ScenePtr scene();

 private:
  enum class Step { Entered, FirstCheck, Checking, Current, Reload, Stamp, Leave, Done };

  void OnEntered() override { step_ = Step::Entered; }
  int gameLogic(float dt) override;

  void _CheckVersion();
  void OnSuccess_VersionCheck() { CheckClientVersion(); }
  void OnFail_VersionCheck();
  void CheckClientVersion();
  static void OnLowClientVersion();
  void GoToFileUpdateScene();

  static void _ReloadResources();
  static void _Leave();

  Step step_ = Step::Entered;
};
