// Where a scroll view stands at this moment: what a button inside it needs to test a touch.
// ScrollViewEx::Band() gives one.
#pragma once

#include "animation/DesignSpace.h"

struct ScrollBand {
  Point offset{};  // The view's content offset.
  int left = 0;    // The screen x of the content's left edge while it is not scrolled.
  int top = 0;     // The strip of the screen in which the content shows.
  int height = 0;
  float scale = 1;
};
