// One finger on the canvas, as touch handlers see it,
// and the options with which a handler asks for touches.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
  // The same from press to release.
  int id = 0;
  // On the canvas, y up.
  Vec2 position = {};
  Vec2 previous = {};
  Vec2 start = {};
  // `position` measured from the canvas's top-left corner, y down.
  Vec2 view_position = {};

  Vec2 Delta() const { return position - previous; }
};

struct TouchOptions {
  // Lower is asked first; at a tie, the later registration.
  int priority = 0;
  // Keeps a claimed touch from everyone further down.
  bool swallow = true;
};

}  // namespace engine
