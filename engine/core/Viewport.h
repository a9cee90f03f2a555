// Fits the design canvas (points, y up) into the frame (the surface's pixels, y down),
// and converts between the two.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

enum class FitPolicy {
  ExactFit,  // Stretches the canvas over the whole frame.
  ShowAll,   // Keeps its proportions, between black bars.
};

class Viewport {
 public:
  // The canvas is as large as the frame until a design size is set.
  explicit Viewport(Size frame_size) : frame_size_(frame_size), design_size_(frame_size) {}

  Size GetFrameSize() const { return frame_size_; }
  void SetFrameSize(Size size);
  Size GetDesignSize() const { return design_size_; }
  FitPolicy GetPolicy() const { return policy_; }
  void SetDesignSize(Size size, FitPolicy policy);

  // The whole pixels of the frame that the canvas covers.
  Rect GetCanvasInFrame() const;
  Vec2 FrameToDesign(Vec2 pixel) const;
  Vec2 DesignToFrame(Vec2 point) const;

 private:
  Size frame_size_;
  Size design_size_;
  FitPolicy policy_ = FitPolicy::ShowAll;
};

}  // namespace engine
