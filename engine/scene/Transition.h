// How one scene gives way to the next. The incoming scene enters when the transition starts, and
// the outgoing one exits when it ends.
#pragma once

#include "engine/core/Color.h"

namespace engine {

struct Transition {
  enum class Kind { Cut, Fade, CrossFade, TilesOff };

  // Out to a colour, and in from it.
  static constexpr Transition Fade(float seconds, Color color = kBlack) {
    return {Kind::Fade, seconds, color};
  }
  static constexpr Transition CrossFade(float seconds) { return {Kind::CrossFade, seconds}; }
  // The old scene's tiles vanish one by one.
  static constexpr Transition TilesOff(float seconds) { return {Kind::TilesOff, seconds}; }

  Kind kind = Kind::Cut;
  float seconds = 0;
  Color color = kBlack;
};

}  // namespace engine
