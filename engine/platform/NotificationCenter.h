// Named broadcasts between parts of the program that do not know each other.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class NotificationCenter {
 public:
  using Observer = std::function<void()>;
  // The observer is called for as long as its subscription is held.
  using Subscription = std::shared_ptr<const Observer>;

  // Posted after a lost GL context has been replaced.
  static constexpr std::string_view kComeToForeground = "event_come_to_foreground";

  [[nodiscard]] static Subscription Subscribe(std::string_view name, Observer observer);
  // Calls the observers in the order they subscribed. They may subscribe and unsubscribe meanwhile.
  static void Post(std::string_view name);
};

}  // namespace engine
