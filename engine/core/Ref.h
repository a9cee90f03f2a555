// Reference counting for engine objects: the base class, the owning pointer and the weak handle.
// Counts are not atomic; engine objects belong to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  int GetRefCount() const { return count_; }

 protected:
  Ref() = default;

 private:
  template <class T>
  friend class RefPtr;
  template <class T>
  friend class WeakPtr;

  void AddReference() const { ++count_; }
  void DropReference() const {
    if (--count_ == 0) Destroy();
  }
  void Destroy() const;
  std::weak_ptr<const bool> WatchLifetime() const;

  // Starts at one, so that a constructor may hand `this` to something that holds it briefly.
  mutable int count_ = 1;
  mutable std::shared_ptr<const bool> lifetime_;
};

// Shares ownership of a Ref. Any raw pointer to a live object converts to it, and a named RefPtr
// converts back; a temporary one does not, because the result could dangle.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object), counted_(object) {
    if (counted_) counted_->AddReference();
  }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) {
    if (counted_) counted_->AddReference();
  }
  RefPtr(RefPtr&& other) noexcept { Swap(other); }
  template <class U>
    requires std::convertible_to<U*, T*>
  RefPtr(RefPtr<U> other)
      : object_(std::exchange(other.object_, nullptr)),
        counted_(std::exchange(other.counted_, nullptr)) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr other) noexcept {
    Swap(other);
    return *this;
  }

  void reset() {
    object_ = nullptr;
    if (const Ref* counted = std::exchange(counted_, nullptr)) counted->DropReference();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const& { return object_; }
  operator T*() const&& = delete;

  template <class U>
  bool operator==(const RefPtr<U>& other) const {
    return object_ == other.get();
  }
  template <class U>
  bool operator==(U* other) const {
    return object_ == other;
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  template <class U>
  friend class RefPtr;
  template <class U, class... Args>
  friend RefPtr<U> MakeRef(Args&&... args);

  void Swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  // Kept beside the object so that a RefPtr member needs only a forward declaration of T.
  const Ref* counted_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args) {
  RefPtr<T> result;
  result.object_ = new T(std::forward<Args>(args)...);
  result.counted_ = result.object_;
  return result;
}

// Refers to a Ref without keeping it alive. It reads null from the moment the last owner lets go.
template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(std::nullptr_t) {}
  WeakPtr(T* object) : object_(object) {
    if (object) lifetime_ = static_cast<const Ref*>(object)->WatchLifetime();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  WeakPtr(const RefPtr<U>& object) : WeakPtr(object.get()) {}

  T* get() const { return lifetime_.expired() ? nullptr : object_; }
  RefPtr<T> Lock() const { return get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = {}; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const bool> lifetime_;
};

// The frame's autorelease pool, which the director drains at the end of every step.
void KeepUntilFrameEnd(RefPtr<const Ref> object);
void DrainAutoreleasePool();

// Returns a plain pointer that is good until the end of this frame, and for as long afterwards as
// a parent or a RefPtr holds the object.
template <class T>
T* Autorelease(RefPtr<T> object) {
  T* pointer = object.get();
  KeepUntilFrameEnd(std::move(object));
  return pointer;
}

// MakeRef into the autorelease pool.
template <class T, class... Args>
T* Create(Args&&... args) {
  return Autorelease(MakeRef<T>(std::forward<Args>(args)...));
}

}  // namespace engine
