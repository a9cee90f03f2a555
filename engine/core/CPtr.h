// A unique_ptr to a C library's object,
// which knows the function that frees it.
#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

template <class T, auto Free>
using CPtr = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
