/*
 * Tells a tap from a drag by comparing the finger's heights at press and release, the press being
 * remembered between calls of Lifted.
 */
#include "World/ListTap.h"

#include <cstdlib>
#include <utility>

#include "animation/GameCtrl.h"

namespace {
constexpr int kBarsBelow = 187;  // From the screen's foot to the band's.
constexpr int kLongestTap = 10;
}  // namespace

bool ListTap::IsTap(Point at, int down_y, int band_top, int screen_height) {
  return at.y > band_top && at.y < screen_height - kBarsBelow && at.x <= kScreenWidth &&
         std::abs(down_y - at.y) <= kLongestTap;
}

std::optional<int> ListTap::Lifted(const GameCtrl& touch) {
  if (touch.TouchOn()) {
    if (!down_) down_y_ = touch.TouchPos().y;
    down_ = true;
    return std::nullopt;
  }
  // Clears the press as it reads it, so a lift is reported once.
  if (!std::exchange(down_, false)) return std::nullopt;
  return down_y_;
}
