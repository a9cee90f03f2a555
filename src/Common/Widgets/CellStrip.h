// The taps on a row of cells in a strip that scrolls sideways, told apart from its drags: the cell
// that a tap ending on it picks. The cells stand a pitch apart from the strip's scrolled start.
#pragma once

#include <optional>

#include "animation/DesignSpace.h"

class ScrollViewEx;

struct CellStripLayout {
  int pitch = 0;
  int hit_left = 0;  // Of the first cell's hit box on the screen, while the strip is not scrolled.
  int hit_width = 0;
  int longest_tap = 0;  // A strip moved further than this was dragged, not tapped.
};

class CellStrip {
 public:
  explicit CellStrip(CellStripLayout layout) : layout_(layout) {}

  // Polled once a frame, with the part of the screen whose taps are the strip's: from its left to
  // its right edge, and strictly between its top and its bottom. A touch that began elsewhere, but
  // ends in it, counts as well.
  std::optional<int> Poll(const ScrollViewEx* strip, Rect taps, int cells);
  // Forgets a touch under way, that a dialog has taken.
  void Forget() { touched_ = false; }

 private:
  CellStripLayout layout_;
  bool touched_ = false;
};
