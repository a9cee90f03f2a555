// The frame round a building window's chosen place, and the mark above it that drops in whenever
// the choice moves: the barracks' draft places and the tavern's search options.
#pragma once

#include "animation/AniSprite.h"

class SelectionMark {
 public:
  struct Look {
    AniFileData* file = nullptr;
    Frame frame;
    AniFileData* mark_file = nullptr;
    Frame mark;
    Point mark_offset;  // From the frame's place.
    int z = 10;
  };

  SelectionMark(engine::Node* parent, const Look& look, Point at);

  // The mark shrinks from three times its size and fades in.
  void MoveTo(Point at);

 private:
  Look look_;
  AniSprite frame_;
  AniSprite mark_;
};
