/*
 * Notes that a touch is down and, on the first poll after its release, maps the release point to a
 * cell.
 */
#include "Common/Widgets/CellStrip.h"

#include <cmath>
#include <utility>

#include "Common/Widgets/ScrollViewEx.h"
#include "animation/GameCtrl.h"

std::optional<int> CellStrip::Poll(const ScrollViewEx* strip, Rect taps, int cells) {
  const GameCtrl& touch = PolledTouch();
  if (touch.TouchOn()) {
    touched_ = true;
    return {};
  }
  // The flag is cleared whatever follows, so a release is judged once.
  if (!std::exchange(touched_, false) || !strip) return {};
  const Point at = touch.TouchPos();
  if (at.x < taps.x || at.x > taps.right() || at.y <= taps.y || at.y >= taps.bottom()) return {};
  if (std::abs(strip->GetDistance().x) > layout_.longest_tap) return {};
  const int offset = static_cast<int>(strip->GetOffset().x);
  for (int cell = 0; cell < cells; ++cell) {
    // With pitch 100, hit_left 10 and offset -150, cell 2 starts at 60.
    const int left = layout_.pitch * cell + layout_.hit_left + offset;
    if (at.x >= left && at.x <= left + layout_.hit_width) return cell;
  }
  return {};
}
