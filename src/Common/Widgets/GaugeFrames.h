// The two pictures of a gauge, and how a gauge is placed.
// PercentBar and TimeBar both take them.
#pragma once

#include "animation/DesignSpace.h"

// Both of one row. The fill is a single part, which is cut down from its right end.
struct GaugeFrames {
  int row = 0;
  int back = 0;
  int fill = 1;
};

struct GaugeOptions {
  int z = 10;  // Of the gauge in its parent, and of its background.
  int fill_z = z;
  Coords coords = Coords::Design;  // Engine for a gauge in a scroll view's content.
};
