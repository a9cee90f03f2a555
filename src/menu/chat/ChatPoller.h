// What the two chat managers share: a timer that pulls new lines, and the listeners to tell.
// Polling is off until the first menu bar switches it on.
#pragma once

#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Network/NetOptions.h"
#include "menu/chat/SvMessageListenerBase.h"

class ChatPoller : public CallbackTarget {
 public:
  static constexpr float kUsualPollingTime = 30;

  virtual ~ChatPoller() = default;

  void Enable() { enabled_ = true; }
  void Update(float dt);
  // In seconds. The wait starts over.
  void SetPollingTime(float seconds);

  // Listeners are not owned, and are told in the order in which they were added.
  void AddTarget(SvMessageListenerBase* listener);
  void RemoveTarget(SvMessageListenerBase* listener);

 protected:
  static constexpr NetOptions kPostOptions{.kind = NetApiType::Chat};
  static constexpr NetOptions PullOptions(bool show_failure) {
    return {.kind = NetApiType::Chat,
            .show_loading_image = false,
            .lock_touch = false,
            .show_failure_message = show_failure};
  }

  const std::vector<SvMessageListenerBase*>& listeners() const { return listeners_; }

 private:
  virtual void _Poll() = 0;

  bool enabled_ = false;
  float polling_time_ = kUsualPollingTime;
  float elapsed_ = 0;
  std::vector<SvMessageListenerBase*> listeners_;
};
