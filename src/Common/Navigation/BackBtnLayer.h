// The invisible layer through which the back key reaches the running scene.
// It only remembers that the key was pressed.
#pragma once

#include "engine/scene/Layer.h"

class BackBtnLayer : public engine::Layer {
 public:
  BackBtnLayer() { SetBackKeyEnabled(true); }

  void keyBackClicked() { pressed_ = true; }
  bool IsClicked() const { return pressed_; }
  void ResetState() { pressed_ = false; }

 private:
  void OnBackKey() override { keyBackClicked(); }

  bool pressed_ = false;
};
