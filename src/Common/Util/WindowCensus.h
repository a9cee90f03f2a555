// The classes of the windows that the game has made since it started, which its own checks read to
// tell which windows a player has opened. A window derived from WindowView is known by
// WindowView::Living(); any other counts itself in its constructor: `WindowCensus::Count(*this)`.
#pragma once

#include <set>
#include <typeindex>
#include <typeinfo>

class WindowCensus {
 public:
  template <class Window>
  static void Count(const Window& /*window*/) {
    counted_.insert(typeid(Window));
  }
  static const std::set<std::type_index>& Counted() { return counted_; }
  // For a check that counts from now on.
  static void Forget() { counted_.clear(); }

 private:
  inline static std::set<std::type_index> counted_;
};
