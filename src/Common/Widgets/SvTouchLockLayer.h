// Swallows every touch from its creation until its time is up, and then removes itself.
// The time only runs while the layer is part of the running scene.
#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Layer.h"

class SvTouchLockLayer : public engine::Layer {
 public:
  static SvTouchLockLayer* Create(float seconds);  // Autoreleased.

  explicit SvTouchLockLayer(float seconds);

 private:
  void OnComlpeteClose();

  engine::Subscription lock_;
};
