// Named broadcasts between parts of the program that do not know each other.
// Main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Subscription.h"

namespace engine {

class NotificationCenter {
 public:
  using Observer = std::function<void()>;

  // Posted after a lost GL context has been replaced.
  static constexpr std::string_view kComeToForeground = "event_come_to_foreground";

  // The observer is called for as long as the subscription is held.
  static Subscription Subscribe(std::string_view name, Observer observer);
  // Calls the observers in the order they subscribed. They may subscribe and unsubscribe meanwhile.
  static void Post(std::string_view name);
};

}  // namespace engine
