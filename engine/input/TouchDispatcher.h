// Hands touches to the targeted handlers by ascending priority (the later registration first at a
// tie), then to the all-at-once handlers. Layers register through Layer::EnableTouch.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// Any of the callbacks may be left empty.
struct TouchHandler {
  // True claims the touch; the others hear only of claimed touches.
  std::function<bool(const Touch&)> began = {};
  std::function<void(const Touch&)> moved = {};
  std::function<void(const Touch&)> ended = {};
  std::function<void(const Touch&)> cancelled = {};
};

using MultiTouchHandler = std::function<void(TouchPhase, std::span<const Touch>)>;

class TouchDispatcher {
 public:
  // In force at once and for as long as the Subscription. `owner`, when given, is kept alive
  // during each callback and at no other time.
  Subscription Add(TouchOptions options, TouchHandler handler, const Ref* owner = nullptr);
  Subscription AddAllAtOnce(int priority, MultiTouchHandler handler, const Ref* owner = nullptr);

  void Dispatch(TouchPhase phase, std::vector<Touch> touches);

 private:
  struct Targeted;
  struct AllAtOnce;
  // The handlers that claimed one finger, in the order they were asked.
  struct Claim {
    int touch_id = 0;
    std::vector<std::weak_ptr<Targeted>> handlers = {};
    bool swallowed = false;
  };

  // Both return whether the touch was swallowed.
  bool Offer(const Touch& touch);
  bool Follow(TouchPhase phase, const Touch& touch);

  Registry<Targeted> targeted_{Tie::LaterFirst};
  Registry<AllAtOnce> all_at_once_{Tie::LaterFirst};
  std::vector<Claim> claims_;
};

}  // namespace engine
