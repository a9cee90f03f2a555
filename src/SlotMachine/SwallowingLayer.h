// A layer that takes every touch ahead of what lies under it, so that nothing there reacts while
// it is shown, and hands the touches on to the polled touch state that its own buttons read.
#pragma once

#include "engine/scene/Layer.h"

class SwallowingLayer : public engine::Layer {
 public:
  static constexpr int kTouchPriority = -214;

  SwallowingLayer();

 private:
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override;
};
