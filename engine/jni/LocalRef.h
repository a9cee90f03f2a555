// Owns a JNI local reference. The frame loop never returns to Java for long enough to rely on the
// VM freeing them.
#pragma once

#include <jni.h>

#include <utility>

namespace engine::jni {

template <class Handle>
class LocalRef {
 public:
  LocalRef() = default;
  LocalRef(JNIEnv* env, Handle handle) : env_(env), handle_(handle) {}
  template <class Other>
  LocalRef(LocalRef<Other>&& other) noexcept : env_(other.GetEnv()), handle_(other.Release()) {}
  LocalRef(LocalRef&& other) noexcept : env_(other.env_), handle_(other.Release()) {}
  LocalRef& operator=(LocalRef other) noexcept {
    std::swap(env_, other.env_);
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~LocalRef() {
    if (handle_) env_->DeleteLocalRef(handle_);
  }

  explicit operator bool() const { return handle_ != nullptr; }
  Handle Get() const { return handle_; }
  JNIEnv* GetEnv() const { return env_; }
  // For a native method's return value.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  JNIEnv* env_ = nullptr;
  Handle handle_ = nullptr;
};

}  // namespace engine::jni
