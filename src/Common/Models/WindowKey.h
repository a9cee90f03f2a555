// Counts its holder as an open window for as long as it lives: the tutorial's icons hide while any
// window is open. A window holds one as a member, and never pairs the count's calls by hand.
#pragma once

#include <set>

#include "Common/Models/GameController.h"

class WindowKey {
 public:
  WindowKey() : order_(++last_order_) {
    Game().OpenWindowKey();
    open_.insert(order_);
  }
  ~WindowKey() {
    StandDown();
    Game().CloseWindowKey();
  }
  WindowKey(const WindowKey&) = delete;
  WindowKey& operator=(const WindowKey&) = delete;

  // Whether a window or popup that opened after this one is open still: a dialog over it.
  bool HasOneAbove() const { return !open_.empty() && *open_.rbegin() > order_; }
  // A window that has finished stands over nothing any more, though it counts as open until it
  // goes: the one under it takes input again in the frame in which it reads the result.
  void StandDown() { open_.erase(order_); }

 private:
  inline static int last_order_ = 0;
  inline static std::set<int> open_;
  int order_;
};
