// Points, sizes and rectangles, in design points.
// The engine's y axis points up; only texture rectangles and frame pixels are measured downward.
#pragma once

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any mix of integers and floats, since layouts are full of both.
  template <class X, class Y>
    requires requires(X a, Y b) { 1.0f * a* b; }
  constexpr Vec2(X x_value, Y y_value)
      : x(static_cast<float>(x_value)), y(static_cast<float>(y_value)) {}

  float Length() const;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class W, class H>
    requires requires(W a, H b) { 1.0f * a* b; }
  constexpr Size(W width_value, H height_value)
      : width(static_cast<float>(width_value)), height(static_cast<float>(height_value)) {}

  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr Vec2 Center() const { return {width / 2, height / 2}; }

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  template <class X, class Y, class W, class H>
  constexpr Rect(X x_value, Y y_value, W width_value, H height_value)
      : Rect(Vec2(x_value, y_value), Size(width_value, height_value)) {}
  constexpr Rect(Vec2 origin, Size size)
      : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

  constexpr Vec2 GetOrigin() const { return {x, y}; }
  constexpr Size GetSize() const { return {width, height}; }
  constexpr float MaxX() const { return x + width; }
  constexpr float MaxY() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return GetSize().IsEmpty(); }

  // The edges count as inside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= MaxX() && point.y >= y && point.y <= MaxY();
  }
  constexpr bool Intersects(const Rect& other) const {
    return x <= other.MaxX() && other.x <= MaxX() && y <= other.MaxY() && other.y <= MaxY();
  }
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

// The box around the corners of `rect`, once `map` has moved them.
template <class Map>
Rect MapRect(const Rect& rect, Map map) {
  const auto corner = [&](float x, float y) { return Rect(map(Vec2(x, y)), Size()); };
  return corner(rect.x, rect.y)
      .Union(corner(rect.MaxX(), rect.y))
      .Union(corner(rect.x, rect.MaxY()))
      .Union(corner(rect.MaxX(), rect.MaxY()));
}

// Whether segment a-b and segment c-d have a point in common; touching ends count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// Exactly `from` at 0 and exactly `to` at 1; overshoots outside that range.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
