// Owns a node's place in the scene: the node leaves its parent when the handle lets go of it.
// This is what lets a window's members clean up after themselves.
#pragma once

#include <utility>

#include "engine/core/Ref.h"

template <typename T>
class Attached {
 public:
  Attached() = default;
  // NOLINTBEGIN(google-explicit-constructor)
  Attached(T* node) : node_(node) {}
  Attached(engine::RefPtr<T> node) : node_(std::move(node)) {}
  // NOLINTEND(google-explicit-constructor)
  Attached(Attached&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  Attached& operator=(Attached other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~Attached() {
    if (node_) node_->RemoveFromParent();
  }

  void reset() { *this = {}; }
  T* get() const { return node_.get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *node_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::RefPtr<T> node_;
};
