// Positions as screens give them: whole design points from the top-left corner, y growing down.
// The engine's y grows up; these functions are the only place where the two meet.
#pragma once

#include <type_traits>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Any number will do for a coordinate, so that {40, 80 * index} needs no cast. Fractions are cut.
template <typename T>
concept Coordinate = std::is_arithmetic_v<T>;

struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(Coordinate auto x, Coordinate auto y)
      : x(static_cast<int>(x)), y(static_cast<int>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;

  constexpr Size() = default;
  constexpr Size(Coordinate auto width, Coordinate auto height)
      : width(static_cast<int>(width)), height(static_cast<int>(height)) {}

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr Rect() = default;
  constexpr Rect(Coordinate auto x, Coordinate auto y, Coordinate auto width,
                 Coordinate auto height)
      : Rect(Point(x, y), Size(width, height)) {}
  constexpr Rect(Point corner, Size size)
      : x(corner.x), y(corner.y), width(size.width), height(size.height) {}

  static constexpr Rect Around(Point center, Size size) {
    return {center - Point(size.width / 2, size.height / 2), size};
  }

  constexpr int right() const { return x + width; }
  constexpr int bottom() const { return y + height; }
  constexpr Point corner() const { return {x, y}; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }

  // The right and bottom edges are outside.
  constexpr bool Contains(Point p) const {
    return x <= p.x && p.x < right() && y <= p.y && p.y < bottom();
  }
  constexpr Rect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  constexpr Rect Moved(Point by) const { return {corner() + by, size()}; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// One factor for both axes, or one each.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(float both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(float x, float y) : x(x), y(y) {}
};

// Whether a position is in design space or already in the engine's, as inside a scroll view.
enum class Coords { Design, Engine };

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenCenterX = kScreenWidth / 2;
// The height depends on the device: 1080 or more.
int ScreenHeight();
inline Point ScreenCenter() { return {kScreenCenterX, ScreenHeight() / 2}; }

// The engine position of a point of the canvas.
engine::Vec2 ToEngine(Point at, Coords coords = Coords::Design);
// The engine position of a point measured from `parent`'s top-left corner. For a frame sprite,
// which has no size of its own, that is the frame's origin.
engine::Vec2 ToEngine(const engine::Node& parent, Point at);
inline engine::Size ToEngineSize(Size size) { return {size.width, size.height}; }
// The canvas point of an engine position.
Point ToDesign(engine::Vec2 position);
