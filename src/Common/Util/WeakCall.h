// A member call for something that may outlive the node, such as a popup or a pending answer.
// It does nothing once the node has gone.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

template <class T, class Member>
auto WeakCall(T* target, Member member) {
  return [weak = engine::WeakPtr<T>(target), member]<class... Args>(Args&&... args) {
    if (T* alive = weak.get()) std::invoke(member, *alive, std::forward<Args>(args)...);
  };
}
