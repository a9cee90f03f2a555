// Owns one registration with the scheduler or an input dispatcher, and ends it when destroyed.
// Dispatchers hold registrations only weakly, so either side may go first, even mid-callback.
#pragma once

#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<const void> registration)
      : registration_(std::move(registration)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Cancel() { registration_.reset(); }
  explicit operator bool() const { return registration_ != nullptr; }

 private:
  std::shared_ptr<const void> registration_;
};

}  // namespace engine
