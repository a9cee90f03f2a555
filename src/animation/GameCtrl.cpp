/*
 * Turns touch events into per-frame states. Events write positions and the pending flags;
 * TouchUpdate then shifts these into current and previous, the pair that tells a press from a
 * release. While swallowed_ is set, events keep fingers_ up to date but leave the slots alone.
 */
#include "animation/GameCtrl.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Version.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layer.h"

// Outlives a shutdown, but holds nothing of it: the last scene clears the flags as it goes.
GameCtrl& GameCtrl::sharedCtrl() {
  static GameCtrl ctrl;
  return ctrl;
}

GameCtrl::GameCtrl() { engine::Log::Info("%s", engine::Version()); }

namespace {

// Left of and above the canvas, where no rectangle reaches.
constexpr Point kNowhere{UINT16_MAX, UINT16_MAX};

}  // namespace

void GameCtrl::InitTouch() {
  for (Slot& slot : slots_) slot = {.position = slot.position};
  // The fingers that the last scene had are not this one's to follow.
  fingers_.clear();
  swallowed_ = false;
}

void GameCtrl::Swallow() {
  // Clearing previous along with current is what keeps TouchRelease from reporting a release.
  for (Slot& slot : slots_) slot = {.position = kNowhere};
  swallowed_ = !fingers_.empty();
}

void TouchHold::Release() {
  if (!std::exchange(held_, false)) return;
  GameCtrl& ctrl = GameCtrl::sharedCtrl();
  // With no finger down, a swallow would only wipe out a release that can still be read in this
  // frame.
  if (!ctrl.fingers_.empty()) ctrl.Swallow();
}

std::span<GameCtrl::Slot> GameCtrl::_Store(std::span<const engine::Touch> touches) {
  const size_t count = std::min(touches.size(), kSlots);
  for (size_t i = 0; i < count; ++i) {
    // Goes through int because converting a negative float straight to an unsigned type is
    // undefined; from int, -3 wraps to 65533.
    const Point whole(touches[i].view_position.x, touches[i].view_position.y);
    slots_[i].position = {static_cast<uint16_t>(whole.x), static_cast<uint16_t>(whole.y)};
  }
  return std::span(slots_).first(count);
}

void GameCtrl::SetTouchBegan(std::span<const engine::Touch> touches) {
  for (const engine::Touch& touch : touches) fingers_.insert(touch.id);
  if (fingers_.size() > 1) return Swallow();
  if (swallowed_) return;
  for (Slot& slot : _Store(touches)) slot.pending = true;
}

void GameCtrl::SetTouchMoved(std::span<const engine::Touch> touches) {
  if (!swallowed_) _Store(touches);
}

void GameCtrl::SetTouchEnded(std::span<const engine::Touch> touches) {
  for (const engine::Touch& touch : touches) fingers_.erase(touch.id);
  if (swallowed_) {
    // The event that lifts the last finger ends the swallowing, but returns before it reaches the
    // slots.
    swallowed_ = !fingers_.empty();
    return;
  }
  for (Slot& slot : _Store(touches)) slot.pending = false;
}

void GameCtrl::SetTouchCancelled(std::span<const engine::Touch> touches) {
  for (const engine::Touch& touch : touches) fingers_.erase(touch.id);
  Swallow();
}

void GameCtrl::TouchUpdate() {
  // A touch that begins gives current without previous, a press; the next shift gives both, held;
  // once pending falls, previous alone, a release.
  for (Slot& slot : slots_) slot.previous = std::exchange(slot.current, slot.pending);
}

void GameCtrl::SetGameNowLayer(engine::Layer* layer) { layer_ = layer; }

bool GameCtrl::TouchHit(Rect area, TOUCH_TYPE kind, size_t slot) const {
  if (!area.Contains(TouchPos(slot))) return false;
  switch (kind) {
    case TOUCH_TYPE::Held: return TouchOn(slot);
    case TOUCH_TYPE::Pressed: return TouchPress(slot);
    case TOUCH_TYPE::Released: return TouchRelease(slot);
  }
  return false;
}
