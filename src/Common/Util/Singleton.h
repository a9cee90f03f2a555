// Base of the process-wide services. Constructing one makes it the instance and destroying it
// clears the instance; nothing is created lazily, so Get() is null outside the service's life.
#pragma once

#include <memory>
#include <utility>

namespace Sv {

// A service is either owned like any other object (a member, a unique_ptr, a local in a test) or,
// when it has no single owner, through CreateInstance and DestroyInstance. Main thread only.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  virtual ~Singleton() {
    if (ms_obj == this) ms_obj = nullptr;
  }

  static T* Get() { return static_cast<T*>(ms_obj); }

  // Creates the service unless it exists, and returns whether it did.
  template <typename... Args>
  static bool CreateInstance(Args&&... args) {
    if (ms_obj) return false;
    Owned() = std::make_unique<T>(std::forward<Args>(args)...);
    return true;
  }

  // Destroys what CreateInstance made. An instance that somebody else owns is left alone.
  static void DestroyInstance() { Owned().reset(); }

 protected:
  Singleton() { ms_obj = this; }

 private:
  static std::unique_ptr<Singleton>& Owned() {
    static std::unique_ptr<Singleton> owned;
    return owned;
  }

  static inline Singleton* ms_obj = nullptr;
};

}  // namespace Sv
