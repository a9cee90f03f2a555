#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::Length() const { return std::hypot(x, y); }

Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.0f, std::min(MaxX(), other.MaxX()) - left),
          std::max(0.0f, std::min(MaxY(), other.MaxY()) - bottom)};
}

Rect Rect::Union(const Rect& other) const {
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(MaxX(), other.MaxX()) - left,
          std::max(MaxY(), other.MaxY()) - bottom};
}

}  // namespace engine
