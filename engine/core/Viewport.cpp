/*
 * Places the design canvas inside the frame and maps positions between the two. The setters ignore
 * empty sizes, since both sizes serve as divisors or scale factors. The canvas is worked out anew
 * for each conversion, so a changed size or policy applies at once.
 */
#include "engine/core/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Viewport::SetFrameSize(Size size) {
  if (!size.IsEmpty()) frame_size_ = size;
}

void Viewport::SetDesignSize(Size size, FitPolicy policy) {
  if (size.IsEmpty()) return;
  design_size_ = size;
  policy_ = policy;
}

Rect Viewport::GetCanvasInFrame() const {
  if (policy_ == FitPolicy::ExactFit) return {Vec2(), frame_size_};
  // The smaller ratio makes both sides fit: 800x600 in a 1920x1080 frame scales by 1.8 to
  // 1440x1080, with 240 pixels left on either side.
  const float scale =
      std::min(frame_size_.width / design_size_.width, frame_size_.height / design_size_.height);
  // At least one pixel, because FrameToDesign divides by it.
  const float width = std::max(1.0f, std::round(design_size_.width * scale));
  const float height = std::max(1.0f, std::round(design_size_.height * scale));
  return {std::floor((frame_size_.width - width) / 2),
          std::floor((frame_size_.height - height) / 2), width, height};
}

Vec2 Viewport::FrameToDesign(Vec2 pixel) const {
  const Rect canvas = GetCanvasInFrame();
  // MaxY is the canvas's bottom edge in downward pixels, where design y is 0.
  return {(pixel.x - canvas.x) * (design_size_.width / canvas.width),
          (canvas.MaxY() - pixel.y) * (design_size_.height / canvas.height)};
}

Vec2 Viewport::DesignToFrame(Vec2 point) const {
  const Rect canvas = GetCanvasInFrame();
  return {canvas.x + point.x * (canvas.width / design_size_.width),
          canvas.MaxY() - point.y * (canvas.height / design_size_.height)};
}

}  // namespace engine
