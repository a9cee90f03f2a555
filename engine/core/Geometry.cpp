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

namespace {

// Positive when c lies to the left of a-b, negative to the right, 0 on its line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

int Sign(float value) { return (value > 0) - (value < 0); }

// For a point known to be on the line of a-b: whether it lies between them.
bool Within(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

}  // namespace

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const int abc = Sign(Turn(a, b, c));
  const int abd = Sign(Turn(a, b, d));
  const int cda = Sign(Turn(c, d, a));
  const int cdb = Sign(Turn(c, d, b));
  if (abc * abd < 0 && cda * cdb < 0) return true;
  return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) ||
         (cda == 0 && Within(c, d, a)) || (cdb == 0 && Within(c, d, b));
}

}  // namespace engine
