// Swallows every touch for as long as it is attached to a running node.
// Requests and the wait window put one in the overlay list, where it outlives scene changes.
#pragma once

#include "engine/scene/Layer.h"

class TouchLockLayer : public engine::Layer {
 public:
  // That of the popups: ahead of the info windows, the menus and the scenes' polled input.
  static constexpr int kPriority = -250;

  static TouchLockLayer* create(int priority = kPriority);  // Autoreleased.

  explicit TouchLockLayer(int priority = kPriority);

  // Each owner has an overlay tag of its own. Locking twice under one tag leaves one lock.
  static void Lock(int tag);
  static void Unlock(int tag);

 protected:
  void OnEnter() override;
  void OnExit() override;
  bool OnTouchBegan(const engine::Touch&) override { return true; }
};
