// Base of a plain class that late callbacks, such as server replies, may outlive.
// It gives them what WeakPtr gives for an engine object: a way to tell that the object is gone.
#pragma once

#include <memory>

class CallbackTarget {
 public:
  // Expires when this object is destroyed.
  std::weak_ptr<const bool> lifetime() const { return lifetime_; }

 protected:
  CallbackTarget() = default;
  // Callbacks are bound to an address, so a copy starts a life of its own.
  CallbackTarget(const CallbackTarget&) {}
  CallbackTarget& operator=(const CallbackTarget&) { return *this; }
  ~CallbackTarget() = default;

 private:
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>();
};
