// The touch poller. The running scene feeds it the engine's touch events and shifts it once per
// frame; buttons and windows then ask what the finger did during this frame.
#pragma once

#include <array>
#include <span>

#include "animation/DesignSpace.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {
class Layer;
}

enum class TOUCH_TYPE { Held = 0, Pressed = 1, Released = 2 };

// A slot is a touch's place in its event, not a finger. Nearly everything asks about slot 0.
class GameCtrl {
 public:
  static constexpr size_t kSlots = 5;

  static GameCtrl& sharedCtrl();

  // The scene's side.

  // Forgets which slots are down, so that a finger held across a scene change is no press.
  void InitTouch();
  void SetTouchBegan(std::span<const engine::Touch> touches);
  void SetTouchMoved(std::span<const engine::Touch> touches);
  void SetTouchEnded(std::span<const engine::Touch> touches);
  // First thing in a frame's logic.
  void TouchUpdate();
  void SetGameNowLayer(engine::Layer* layer);
  engine::Layer* GetGameNowLayer() const { return layer_.get(); }

  // The pollers' side.

  bool TouchOn(size_t slot = 0) const { return slots_[slot].current; }
  bool TouchPress(size_t slot = 0) const { return TouchOn(slot) && !slots_[slot].previous; }
  bool TouchRelease(size_t slot = 0) const { return !TouchOn(slot) && slots_[slot].previous; }
  // The last known position, also once the slot is up. Left of or above the canvas, a coordinate
  // wraps to 65535 and below, so that it hits nothing.
  Point TouchPos(size_t slot = 0) const { return slots_[slot].position; }
  bool TouchHit(Rect area, TOUCH_TYPE kind, size_t slot = 0) const;

 private:
  struct Slot {
    Point position;
    bool previous = false;
    bool current = false;
    bool pending = false;  // What the events have said since the last shift.
  };

  GameCtrl();
  // Returns the slots that the touches went to.
  std::span<Slot> _Store(std::span<const engine::Touch> touches);

  std::array<Slot, kSlots> slots_;
  engine::WeakPtr<engine::Layer> layer_;
};

// The poller, for asking: PolledTouch().TouchPress().
inline const GameCtrl& PolledTouch() { return GameCtrl::sharedCtrl(); }
