// A canvas-sized node that can take touches and the back key while it is running.
// It is placed by its bottom-left corner whatever its anchor, and scales about the anchor (centre).
#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  Layer();

  // Offers each touch to OnTouchBegan, visible or not. The layer registers when it enters, ahead
  // of its children, or at once when it is running; calling this again registers it anew.
  void EnableTouch(TouchOptions options = {});
  // Hands the touches that nobody swallowed to OnTouchesBegan and its kin, all at once.
  void EnableMultiTouch(int priority = 0);
  void DisableTouch();
  bool IsTouchEnabled() const { return touch_mode_ != TouchMode::Off; }
  int GetTouchPriority() const { return touch_options_.priority; }
  void SetTouchPriority(int priority);

  void SetBackKeyEnabled(bool enabled);
  bool IsBackKeyEnabled() const { return back_key_enabled_; }

 protected:
  // True claims the touch: only then do the other three follow, and only then is it swallowed.
  virtual bool OnTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void OnTouchMoved(const Touch& /*touch*/) {}
  virtual void OnTouchEnded(const Touch& /*touch*/) {}
  virtual void OnTouchCancelled(const Touch& /*touch*/) {}

  virtual void OnTouchesBegan(std::span<const Touch> /*touches*/) {}
  virtual void OnTouchesMoved(std::span<const Touch> /*touches*/) {}
  virtual void OnTouchesEnded(std::span<const Touch> /*touches*/) {}
  virtual void OnTouchesCancelled(std::span<const Touch> /*touches*/) {}

  virtual void OnBackKey() {}

 private:
  enum class TouchMode { Off, Targeted, AllAtOnce };

  void OnRunningChanged() final;
  void RegisterTouch();
  void RegisterBackKey();

  TouchMode touch_mode_ = TouchMode::Off;
  TouchOptions touch_options_;
  bool back_key_enabled_ = false;
  Subscription touch_subscription_;
  Subscription back_key_subscription_;
};

}  // namespace engine
