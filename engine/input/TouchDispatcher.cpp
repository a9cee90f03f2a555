/*
 * Routes each touch by finger. A press is offered to the targeted handlers, and those that accept
 * are recorded in a claim; later phases go to that claim's handlers alone. Touches that no claim
 * swallows are gathered and passed to the all-at-once handlers in one call. Handlers are held
 * weakly, so a registration that ends in the middle of a dispatch is skipped.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

struct TouchDispatcher::Targeted {
  TouchHandler handler;
  bool swallow = false;
  const Ref* owner = nullptr;
};

struct TouchDispatcher::AllAtOnce {
  MultiTouchHandler handler;
  const Ref* owner = nullptr;
};

Subscription TouchDispatcher::Add(TouchOptions options, TouchHandler handler, const Ref* owner) {
  return targeted_.Add({std::move(handler), options.swallow, owner}, options.priority);
}

Subscription TouchDispatcher::AddAllAtOnce(int priority, MultiTouchHandler handler,
                                           const Ref* owner) {
  return all_at_once_.Add({std::move(handler), owner}, priority);
}

void TouchDispatcher::Dispatch(TouchPhase phase, std::vector<Touch> touches) {
  std::vector<Touch> unswallowed;
  for (const Touch& touch : touches) {
    const bool swallowed = phase == TouchPhase::Began ? Offer(touch) : Follow(phase, touch);
    if (!swallowed) unswallowed.push_back(touch);
  }
  if (unswallowed.empty()) return;

  for (const auto& registration : all_at_once_.Snapshot()) {
    if (const auto entry = registration.lock()) {
      const RefPtr<const Ref> owner = entry->owner;
      // The span points into a local vector, so a handler must copy any touch it wants to keep.
      entry->handler(phase, unswallowed);
    }
  }
}

// Say A claims without swallowing, B claims and swallows, and C comes after them: A and B are
// recorded, C is never asked, and the all-at-once handlers do not get the touch.
bool TouchDispatcher::Offer(const Touch& touch) {
  Claim claim{.touch_id = touch.id};
  for (const auto& registration : targeted_.Snapshot()) {
    const auto entry = registration.lock();
    if (!entry || !entry->handler.began) continue;
    const RefPtr<const Ref> owner = entry->owner;
    if (!entry->handler.began(touch)) continue;
    claim.handlers.push_back(registration);
    // The loop ends at the first swallowing claim, so this last value holds for the whole claim.
    claim.swallowed = entry->swallow;
    if (claim.swallowed) break;
  }
  // A finger id can come back without its release having been seen; dropping the old claim keeps
  // one per finger.
  std::erase_if(claims_, [&](const Claim& stale) { return stale.touch_id == touch.id; });
  // Stored even when nobody claimed; Follow then calls no one and reports the touch as not
  // swallowed.
  return claims_.emplace_back(std::move(claim)).swallowed;
}

// A touch stays swallowed even when its handler has gone, so nobody below sees half of it.
bool TouchDispatcher::Follow(TouchPhase phase, const Touch& touch) {
  const auto found = std::ranges::find(claims_, touch.id, &Claim::touch_id);
  if (found == claims_.end()) return false;
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): outlives its place in the list.
  const Claim claim = *found;
  // Ended and Cancelled close the claim, and do so before the callbacks run, because these may
  // change the list and leave `found` dangling.
  if (phase != TouchPhase::Moved) claims_.erase(found);

  const auto callback = phase == TouchPhase::Moved   ? &TouchHandler::moved
                        : phase == TouchPhase::Ended ? &TouchHandler::ended
                                                     : &TouchHandler::cancelled;
  for (const auto& registration : claim.handlers) {
    const auto entry = registration.lock();
    if (!entry || !(entry->handler.*callback)) continue;
    const RefPtr<const Ref> owner = entry->owner;
    (entry->handler.*callback)(touch);
  }
  return claim.swallowed;
}

}  // namespace engine
