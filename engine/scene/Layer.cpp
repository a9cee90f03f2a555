/*
 * Connects a node to touch and back key input for as long as it runs. The setters only store the
 * wanted state and call RegisterTouch or RegisterBackKey, which cancel the old subscription and
 * make a new one if the layer is running and the input is enabled. Entering and leaving go through
 * the same two methods, so settings made beforehand take effect on entry.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/Input.h"

namespace engine {

Layer::Layer() {
  SetPlacedByCorner(true);
  SetAnchor(anchor::kCenter);
  // The call names Node because virtual overrides in derived classes cannot run during
  // construction.
  Node::SetContentSize(Director::Get().GetDesignSize());
}

void Layer::EnableTouch(TouchOptions options) {
  touch_mode_ = TouchMode::Targeted;
  touch_options_ = options;
  RegisterTouch();
}

void Layer::EnableMultiTouch(int priority) {
  // The mode must be set before SetTouchPriority, which registers with whatever mode it finds.
  touch_mode_ = TouchMode::AllAtOnce;
  SetTouchPriority(priority);
}

void Layer::DisableTouch() {
  touch_mode_ = TouchMode::Off;
  RegisterTouch();
}

void Layer::SetTouchPriority(int priority) {
  touch_options_.priority = priority;
  RegisterTouch();
}

void Layer::SetBackKeyEnabled(bool enabled) {
  back_key_enabled_ = enabled;
  RegisterBackKey();
}

// Node has already changed its running state when it calls this, so on exit both methods cancel
// and stop there.
void Layer::OnRunningChanged() {
  RegisterTouch();
  RegisterBackKey();
}

void Layer::RegisterTouch() {
  // Cancelling comes first so that a change of mode or priority does not leave the old handler
  // subscribed beside the new one.
  touch_subscription_.Cancel();
  if (!IsRunning() || touch_mode_ == TouchMode::Off) return;
  TouchDispatcher& dispatcher = Director::Get().GetInput().GetTouchDispatcher();

  if (touch_mode_ == TouchMode::Targeted) {
    TouchHandler handler{.began = [this](const Touch& touch) { return OnTouchBegan(touch); },
                         .moved = [this](const Touch& touch) { OnTouchMoved(touch); },
                         .ended = [this](const Touch& touch) { OnTouchEnded(touch); },
                         .cancelled = [this](const Touch& touch) { OnTouchCancelled(touch); }};
    touch_subscription_ = dispatcher.Add(touch_options_, std::move(handler), this);
    return;
  }

  // The dispatcher passes a single callback for this mode, so the phase picks the virtual method
  // to call.
  const auto handler = [this](TouchPhase phase, std::span<const Touch> touches) {
    switch (phase) {
      case TouchPhase::Began: return OnTouchesBegan(touches);
      case TouchPhase::Moved: return OnTouchesMoved(touches);
      case TouchPhase::Ended: return OnTouchesEnded(touches);
      case TouchPhase::Cancelled: return OnTouchesCancelled(touches);
    }
  };
  touch_subscription_ = dispatcher.AddAllAtOnce(touch_options_.priority, handler, this);
}

void Layer::RegisterBackKey() {
  back_key_subscription_.Cancel();
  if (!IsRunning() || !back_key_enabled_) return;
  back_key_subscription_ =
      Director::Get().GetInput().AddBackKeyListener([this] { OnBackKey(); }, this);
}

}  // namespace engine
