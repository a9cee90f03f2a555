// Gives the combat objects access to the camera that shakes the whole battle.
// It lives as long as the battle's main layer, which attaches and updates the camera.
#pragma once

#include "Battle/Effects/BattleEffectCamera.h"
#include "Common/Util/Singleton.h"

class BattleEffectCameraManager : public Sv::Singleton<BattleEffectCameraManager> {
 public:
  BattleEffectCamera& camera() { return camera_; }

 private:
  BattleEffectCamera camera_;
};
