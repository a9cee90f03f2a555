// Celebrates the lord's new level.
// It is pushed, and pops itself.
#pragma once

#include "scenes/ResultScene.h"

class LevelUpView;

class LevelUpScene : public ResultScene {
 public:
  static ScenePtr scene();

 private:
  void Init() override;
  bool _ProcView() override;

  LevelUpView* view_ = nullptr;  // A child.
};
