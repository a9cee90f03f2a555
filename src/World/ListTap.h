// A tap on an area's list of rows, the dungeons' or a land's fields': a release inside the band
// between the bars, at most 10 points from where the finger went down, which tells it from a drag.
#pragma once

#include <optional>

#include "animation/DesignSpace.h"

class GameCtrl;

class ListTap {
 public:
  // Whether a release at `at`, of a finger that went down at `down_y`, is a tap in the band from
  // `band_top` to the lower bars.
  static bool IsTap(Point at, int down_y, int band_top, int screen_height);

  // The height at which the finger went down, in the frame in which it has lifted; none before.
  std::optional<int> Lifted(const GameCtrl& touch);
  // The press went to a button of a row: its release is no tap on the row.
  void Cancel() { down_ = false; }

 private:
  bool down_ = false;
  int down_y_ = 0;
};
