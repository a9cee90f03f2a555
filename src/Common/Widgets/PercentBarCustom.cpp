/*
 * Assembles a gauge from separate sprites on one layer. SetFrame fixes `width_`, of which the
 * segments then take their shares, and each SetGauge call starts at `filled_`, where the one
 * before ended. Calls beyond the number of segments are ignored.
 */
#include "Common/Widgets/PercentBarCustom.h"

#include <algorithm>

#include "animation/SpriteFunctions.h"

PercentBarCustom::PercentBarCustom(engine::Node* parent, AniFileData* file, int segments, Point at,
                                   int z, Coords coords)
    : file_(file),
      at_(ToDesign(ToEngine(at, coords))),
      segments_(std::min(segments, kMaxSegments)),
      layer_(engine::MakeRef<engine::Node>()) {
  if (parent) parent->AddChild(layer_.get(), z);
}

void PercentBarCustom::SetFrame(int width, float percent, Frame left_end) {
  width_ = static_cast<int>(width * percent / 100);
  const int cap = GetFrameRight(file_, left_end);
  _Add(left_end, 0);
  // The left end's measure serves for both ends. With a width of 300 and ends of 20, the middle
  // covers 260 from x = 20 and the right end starts at 280.
  _AddStretched(left_end + 1, cap, width_ - 2 * cap);
  _Add(left_end + 2, width_ - cap);
}

void PercentBarCustom::SetGauge(int row, float percent) {
  if (next_segment_ >= segments_) return;
  const Frame left_end{row, 0}, middle{row, 1}, right_end{row, 2};
  const int cap = GetFrameWidth(file_, left_end);
  int length = static_cast<int>(width_ * percent / 100);

  // The last segment leaves room for its end piece.
  const bool last = next_segment_ == segments_ - 1;
  // Take two halves of a gauge 300 wide with ends of 20. The first fills 150; the last has 300 -
  // 150 - 20 = 130 before the end piece, so 20 of its 150 go there. A shorter last segment shows
  // no end piece, or part of one.
  const int over = last ? std::max(length - (width_ - filled_ - cap), 0) : 0;
  length -= over;

  if (next_segment_ == 0) {
    _AddCut(left_end, filled_, std::min(length, cap));
    _AddCut(middle, filled_ + cap, length - cap);
  } else {
    _AddStretched(middle, filled_, length);
  }
  if (percent != 0) _AddCut(right_end, filled_ + length, std::min(over, cap));
  filled_ += length;
  ++next_segment_;
}

engine::Sprite* PercentBarCustom::_Add(Frame frame, int x) {
  return LayerAddSprite(layer_.get(), file_, frame, at_ + Point(x, 0));
}

void PercentBarCustom::_AddCut(Frame frame, int x, int width) {
  if (width <= 0) return;
  if (engine::Sprite* sprite = _Add(frame, x))
    file_->SpriteChangeW(sprite, frame, {.width = width});
}

void PercentBarCustom::_AddStretched(Frame frame, int x, int width) {
  if (width <= 0) return;
  // At least 1, so that a picture without width does not cause a division by zero.
  const int natural = std::max(GetFrameWidth(file_, frame), 1);
  if (engine::Sprite* sprite = _Add(frame, x)) sprite->SetScaleX(1.0f * width / natural);
}
