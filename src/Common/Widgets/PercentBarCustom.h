// A gauge of any width that shows up to three shares of a total, end to end.
// Its frame and each share's colour are three pictures in a row: left end, middle, right end.
#pragma once

#include "animation/AniFileData.h"
#include "animation/Attached.h"

class PercentBarCustom {
 public:
  static constexpr int kMaxSegments = 3;

  PercentBarCustom(engine::Node* parent, AniFileData* file, int segments, Point at, int z = 10,
                   Coords coords = Coords::Design);

  // Builds the frame, `percent` of `width` wide. Comes before the segments.
  void SetFrame(int width, float percent, Frame left_end);
  // Adds the next segment, from frames 0 to 2 of `row`. The first one's middle is cut to length,
  // so that picture must be as wide as the gauge.
  void SetGauge(int row, float percent);
  void SetVisible(bool visible) { layer_->SetVisible(visible); }

 private:
  engine::Sprite* _Add(Frame frame, int x);
  void _AddCut(Frame frame, int x, int width);
  void _AddStretched(Frame frame, int x, int width);

  engine::RefPtr<AniFileData> file_;
  Point at_;
  int segments_;
  int next_segment_ = 0;
  int width_ = 0;
  int filled_ = 0;
  Attached<engine::Node> layer_;
};
