// A bar of one strip, without shield or trail.
// Its owner calls CreateHpBar once, and Update every frame.
#pragma once

#include "Battle/Bars/ProgressBar.h"

class SingleHpBar : public engine::Node {
 public:
  SingleHpBar(float maximum, float now) : maximum_(maximum), now_(now) {}

  virtual void CreateHpBar();
  void SetHp(float now, bool immediate);
  void Update(float dt);

 protected:
  float maximum_;
  float now_;
  ProgressBar* bar_ = nullptr;
};
