// An image being painted: shapes, gradients, lettering, emoji and drawings, on Cairo and Pango.
// A shape call sets the current path; the fills and strokes that follow keep it.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "Color.h"

namespace pack {

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  Box Inset(double by) const { return Inset(by, by); }
  Box Inset(double dx, double dy) const {
    return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
  }
  // The strip between two fractions of the height.
  Box Band(double from, double to) const {
    return {x, y + height * from, width, height * (to - from)};
  }
  Point At(double across, double down) const { return {x + width * across, y + height * down}; }
  Point Center() const { return At(0.5, 0.5); }
  double ShortSide() const { return width < height ? width : height; }
};

struct Lettering {
  double size = 24;
  Color color = kParchment;
  bool serif = false;
  bool outlined = true;
  bool left = false;     // From the box's left edge; else in its middle.
  bool regular = false;  // The plain weight rather than the bold.
};

class Canvas {
 public:
  using Stops = std::initializer_list<Color>;  // Evenly spaced.

  Canvas(int width, int height);

  int width() const;
  int height() const;
  Box bounds() const;

  Canvas& Rounded(Box box, double radius);
  Canvas& Ellipse(Box box);
  Canvas& Polygon(std::span<const Point> points);
  Canvas& Polygon(std::initializer_list<Point> points) { return Polygon(std::span(points)); }
  Canvas& Line(std::initializer_list<Point> points);

  Canvas& Fill(Color color);
  Canvas& Fill(Point from, Point to, Stops stops);
  Canvas& FillDown(Box box, Stops stops) { return Fill(box.At(0, 0), box.At(0, 1), stops); }
  // From the centre of `box` out to the ellipse inside it.
  Canvas& FillOutward(Box box, Stops stops);
  Canvas& Stroke(Color color, double width);

  // These three centre their subject in `box`; the text only ever shrinks to fit it.
  void Text(const std::string& text, Box box, const Lettering& lettering);
  void Emoji(const std::string& emoji, Box box);
  void Svg(const std::string& document, Box box);

  // Covers what has been painted, and only that.
  void Tint(Color color);
  void Desaturate();
  void Fade(double alpha);

  void Draw(const Canvas& image, Point at, double scale = 1);
  // Copies `image` with its edge pixels repeated once around it, so that filtering finds no seam.
  void DrawExtruded(const Canvas& image, int x, int y);

  // The bytes of a JPEG file for a name that ends so, else of a PNG file.
  std::string Encode(const std::string& name) const;

 private:
  Canvas& _Fill(cairo_pattern_t* gradient, Stops stops);
  std::span<uint32_t> _Pixels() const;

  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
  cairo_t* cr_;
};

}  // namespace pack
