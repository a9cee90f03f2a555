// The touch poller. The running scene feeds it the engine's touch events and shifts it once per
// frame; buttons and windows then ask what the finger did during this frame.
#pragma once

#include <array>
#include <set>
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
  // The host took the fingers back: they went nowhere, and tap nothing.
  void SetTouchCancelled(std::span<const engine::Touch> touches);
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

  // The rest of the touch that is down belongs to nobody: from now until every finger has lifted
  // it is down nowhere, and its release is no release. A window that closes at a touch calls it,
  // so that the same touch does not also act on what lay beneath. A second finger calls it too,
  // for a pinch is never a tap.
  void Swallow();

 private:
  friend class TouchHold;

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
  // The fingers that are down, by the engine's id, and whether their touch has been swallowed.
  std::set<int> fingers_;
  bool swallowed_ = false;
  engine::WeakPtr<engine::Layer> layer_;
};

// The poller, for asking: PolledTouch().TouchPress().
inline const GameCtrl& PolledTouch() { return GameCtrl::sharedCtrl(); }
inline void SwallowTouch() { GameCtrl::sharedCtrl().Swallow(); }

// Held by every popup and window for as long as it stands over what lies beneath it (PopupChrome
// and WindowView hold one each). A touch that is still down when it goes began on the popup, or
// lasted through it, however the popup looked at touches: it is swallowed, so that what lies
// beneath, which takes input again in that frame, does not take it for its own press.
class TouchHold {
 public:
  TouchHold() = default;
  ~TouchHold() { Release(); }
  TouchHold(const TouchHold&) = delete;
  TouchHold& operator=(const TouchHold&) = delete;

  // Once the popup has finished, if it lingers after that. Only the first call counts.
  void Release();

 private:
  bool held_ = true;
};
