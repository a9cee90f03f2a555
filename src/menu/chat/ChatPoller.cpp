/*
 * Adds up frame time and calls the subclass's _Poll when the wait is over, starting again from
 * zero without carrying the remainder.
 */
#include "menu/chat/ChatPoller.h"

#include <algorithm>

#include "engine/platform/Log.h"

void ChatPoller::Update(float dt) {
  if (!enabled_) return;
  elapsed_ += dt;
  if (elapsed_ <= polling_time_) return;
  elapsed_ = 0;
  _Poll();
}

void ChatPoller::SetPollingTime(float seconds) {
  polling_time_ = seconds;
  elapsed_ = 0;
}

void ChatPoller::AddTarget(SvMessageListenerBase* listener) {
  ENGINE_ASSERT(listener, "Target Is NULL!");
  if (listener) listeners_.push_back(listener);
}

void ChatPoller::RemoveTarget(SvMessageListenerBase* listener) {
  const auto found = std::ranges::find(listeners_, listener);
  // A listener added twice has two entries, and this removes the first.
  if (found != listeners_.end()) listeners_.erase(found);
}
