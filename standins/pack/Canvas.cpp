/*
 * Paints shapes, lettering, emoji and SVG drawings onto one Cairo image surface and encodes the
 * result as PNG or JPEG bytes. Shape calls replace the current path, and the fills and strokes
 * after them preserve it, so that one shape can be filled and then outlined in a chain. The
 * drawing calls share one context, which keeps its path, source and line width from one call to
 * the next; changes of scale, position or operator are undone before returning. Desaturate and
 * Encode go past the context to the raw pixels, whose colours are premultiplied by alpha.
 */
#include "Canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace pack {
namespace {

constexpr double kPi = std::numbers::pi;
// The emoji font holds bitmaps of one size only; they are drawn at that size and then scaled.
constexpr double kEmojiSize = 109;

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

void SetSource(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

// The size is absolute, in pixels, so no screen resolution enters into it. The layout keeps its
// own copy of the font description, which is why that can be freed here.
Owned<PangoLayout> Layout(cairo_t* cr, const std::string& text, const char* family, double size) {
  Owned<PangoLayout> layout(pango_cairo_create_layout(cr), g_object_unref);
  PangoFontDescription* font = pango_font_description_from_string(family);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  pango_font_description_free(font);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

// The message belongs to the error, so it is copied out before the error is freed. `error` must
// not be null.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

// The surface has to exist before the context that draws on it. `cr_` repeats the pointer that
// `context_` owns, and so stays right when a Canvas is moved. The round joins also shape the
// outline around lettering.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy),
      cr_(context_.get()) {
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

int Canvas::width() const { return cairo_image_surface_get_width(surface_.get()); }
int Canvas::height() const { return cairo_image_surface_get_height(surface_.get()); }
Box Canvas::bounds() const { return {0, 0, 1.0 * width(), 1.0 * height()}; }

Canvas& Canvas::Rounded(Box box, double radius) {
  cairo_new_path(cr_);
  // The path is already empty here, so a fill or stroke chained after a box without area paints
  // nothing.
  if (box.ShortSide() <= 0) return *this;
  // A larger radius would make the corners overlap: a 10 by 4 box with radius 5 gets radius 2.
  // Radius 0 gives a plain rectangle.
  radius = std::clamp(radius, 0.0, box.ShortSide() / 2);
  const Box centers = box.Inset(radius);
  double angle = 0;
  // Goes round from the bottom right corner by way of bottom left and top left to top right, a
  // quarter turn at each. Cairo joins an arc to the point before it with a straight line, and
  // those lines are the sides.
  for (const Point p : {centers.At(1, 1), centers.At(0, 1), centers.At(0, 0), centers.At(1, 0)}) {
    cairo_arc(cr_, p.x, p.y, radius, angle, angle + kPi / 2);
    angle += kPi / 2;
  }
  cairo_close_path(cr_);
  return *this;
}

Canvas& Canvas::Ellipse(Box box) {
  cairo_new_path(cr_);
  if (box.ShortSide() <= 0) return *this;
  cairo_save(cr_);
  cairo_translate(cr_, box.Center().x, box.Center().y);
  cairo_scale(cr_, box.width / 2, box.height / 2);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  // Restored before the path is used, so that a later stroke has an even width instead of being
  // stretched with the circle. The path itself is not part of the saved state and survives.
  cairo_restore(cr_);
  return *this;
}

Canvas& Canvas::Polygon(std::span<const Point> points) {
  cairo_new_path(cr_);
  // On a new path the first cairo_line_to acts as a move, so the first point needs no special
  // case.
  for (const Point point : points) cairo_line_to(cr_, point.x, point.y);
  cairo_close_path(cr_);
  return *this;
}

Canvas& Canvas::Line(std::initializer_list<Point> points) {
  cairo_new_path(cr_);
  for (const Point point : points) cairo_line_to(cr_, point.x, point.y);
  return *this;
}

Canvas& Canvas::Fill(Color color) {
  SetSource(cr_, color);
  cairo_fill_preserve(cr_);
  return *this;
}

Canvas& Canvas::Fill(Point from, Point to, Stops stops) {
  return _Fill(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

Canvas& Canvas::FillOutward(Box box, Stops stops) {
  if (box.ShortSide() <= 0) return *this;
  cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_matrix_t to_unit;
  // The pattern matrix leads from canvas to gradient coordinates, moving first and then scaling.
  // For a box at (10, 20) of 40 by 20 the centre is (30, 30), and the middle of the right edge,
  // (50, 30), becomes (1, 0), where the last stop lies.
  cairo_matrix_init_scale(&to_unit, 2 / box.width, 2 / box.height);
  cairo_matrix_translate(&to_unit, -box.Center().x, -box.Center().y);
  cairo_pattern_set_matrix(gradient, &to_unit);
  return _Fill(gradient, stops);
}

// Takes over `gradient`: the context holds its own reference once it is the source, so the
// caller's is dropped here.
Canvas& Canvas::_Fill(cairo_pattern_t* gradient, Stops stops) {
  double index = 0;
  for (const Color c : stops) {
    // Three stops lie at 0, 0.5 and 1. The list needs at least two, as the offsets divide by one
    // less than its size.
    cairo_pattern_add_color_stop_rgba(gradient, index++ / (stops.size() - 1), c.r, c.g, c.b, c.a);
  }
  cairo_set_source(cr_, gradient);
  cairo_pattern_destroy(gradient);
  cairo_fill_preserve(cr_);
  return *this;
}

Canvas& Canvas::Stroke(Color color, double width) {
  SetSource(cr_, color);
  cairo_set_line_width(cr_, width);
  cairo_stroke_preserve(cr_);
  return *this;
}

void Canvas::Text(const std::string& text, Box box, const Lettering& lettering) {
  // Laid out large and scaled down, so that hinting does not distort the letters.
  constexpr double kSize = 100, kCapHeight = 72, kOutline = 16;
  const std::string family = std::string(lettering.serif ? "Noto Serif" : "Noto Sans") +
                             (lettering.regular ? "" : " Bold");
  const auto layout = Layout(cr_, text, family.c_str(), kSize);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
  // Blank text has no ink, and the scale below would have nothing to measure.
  if (ink.width == 0 || box.ShortSide() <= 0) return;

  // Centred on the capitals rather than on the ink, so that all captions share a baseline.
  const bool one_line = pango_layout_get_line_count(layout.get()) == 1;
  const double baseline = pango_layout_get_baseline(layout.get()) / PANGO_SCALE;
  const double middle = one_line ? baseline - kCapHeight / 2 : logical.height / 2.0;
  // The larger distance from the middle to the ink's top or bottom. Twice this is the height that
  // must fit, since the middle is what ends up at the box's centre.
  const double reach = std::max(middle - ink.y, ink.y + ink.height - middle);
  const double scale = std::min(lettering.size / kSize, box.height / (2 * reach + kOutline / 2));
  const double fit = box.width / (ink.width + kOutline);
  // A caption that is too long is narrowed a little before it gets any lower.
  const double scale_x = std::min(scale, fit), scale_y = std::min(scale, fit * 1.45);

  cairo_save(cr_);
  const double width = scale_x * (ink.width + kOutline);
  // The lettering is drawn around this point, so left alignment moves it half the final width in
  // from the edge.
  cairo_translate(cr_, lettering.left ? box.x + width / 2 : box.Center().x, box.Center().y);
  cairo_scale(cr_, scale_x, scale_y);
  cairo_translate(cr_, -ink.x - ink.width / 2.0, -middle);
  cairo_new_path(cr_);
  pango_cairo_layout_path(cr_, layout.get());
  // Stroked before the fill, which then covers the inner half of the outline and leaves the
  // letters at their full weight.
  if (lettering.outlined) Stroke(kNight.Darker(0.7).Alpha(0.9), kOutline);
  FillDown({0, middle - reach, 1, 2 * reach},
           {lettering.color.Lighter(0.3), lettering.color, lettering.color.Darker(0.15)});
  cairo_restore(cr_);
}

void Canvas::Emoji(const std::string& emoji, Box box) {
  const auto layout = Layout(cr_, emoji, "Noto Color Emoji", kEmojiSize);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  if (ink.width == 0 || box.ShortSide() <= 0) return;
  // As large as the ink and no larger; the move below brings the ink's top left corner to (0, 0).
  // The finished bitmap is then scaled as an image, up or down, with its proportions kept.
  Canvas glyphs(ink.width, ink.height);
  SetSource(glyphs.cr_, kParchment);  // For a symbol that has no colour form.
  cairo_move_to(glyphs.cr_, -ink.x, -ink.y);
  pango_cairo_show_layout(glyphs.cr_, layout.get());
  const double scale = std::min(box.width / ink.width, box.height / ink.height);
  Draw(glyphs, {box.Center().x - ink.width * scale / 2, box.Center().y - ink.height * scale / 2},
       scale);
}

void Canvas::Svg(const std::string& document, Box box) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(document.data());
  const Owned<RsvgHandle> svg(rsvg_handle_new_from_data(bytes, document.size(), &error),
                              g_object_unref);
  const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
  cairo_new_path(cr_);
  // A null handle skips the rendering. Whichever of the two calls failed has set `error`, so Throw
  // has a message to read.
  if (!svg || !rsvg_handle_render_document(svg.get(), cr_, &viewport, &error)) Throw(error);
}

void Canvas::Tint(Color color) {
  cairo_save(cr_);
  // ATOP keeps the alpha that is already there, so transparent pixels stay transparent.
  cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
  SetSource(cr_, color);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::Desaturate() {
  for (uint32_t& pixel : _Pixels()) {
    // Weights red, green and blue 3:6:1. An opaque pixel of 100, 50, 0 becomes (300 + 300 + 0) /
    // 10 = 60 in all three. No premultiplied channel exceeds alpha, so neither does their average.
    const uint32_t grey = ((pixel >> 16 & 255) * 3 + (pixel >> 8 & 255) * 6 + (pixel & 255)) / 10;
    pixel = (pixel & 0xFF000000) | grey * 0x010101;
  }
  // Cairo has to be told that the pixels were changed without it.
  cairo_surface_mark_dirty(surface_.get());
}

void Canvas::Fade(double alpha) {
  cairo_save(cr_);
  // DEST_IN multiplies what is there by the source's alpha and ignores its colour, so two fades by
  // 0.5 leave a quarter.
  cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
  SetSource(cr_, kBlack.Alpha(alpha));
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::Draw(const Canvas& image, Point at, double scale) {
  cairo_save(cr_);
  // Moved before scaling, so `at` is in this canvas's units and not in those of the scaled image.
  cairo_translate(cr_, at.x, at.y);
  cairo_scale(cr_, scale, scale);
  cairo_set_source_surface(cr_, image.surface_.get(), 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::DrawExtruded(const Canvas& image, int x, int y) {
  cairo_set_source_surface(cr_, image.surface_.get(), x, y);
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  cairo_new_path(cr_);
  // One pixel larger on each side than the image: 10 by 6 at (5, 5) covers (4, 4) to (16, 12). The
  // caller must keep that border free of neighbours.
  cairo_rectangle(cr_, x - 1, y - 1, image.width() + 2, image.height() + 2);
  cairo_fill(cr_);
}

// Flushing finishes pending drawing before the memory is touched. Four bytes a pixel need no
// padding at the end of a row, so the rows form one continuous span.
std::span<uint32_t> Canvas::_Pixels() const {
  cairo_surface_flush(surface_.get());
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<size_t>(width()) * height()};
}

std::string Canvas::Encode(const std::string& name) const {
  const bool jpeg = name.ends_with(".jpg") || name.ends_with(".JPG");
  const int channels = jpeg ? 3 : 4;
  std::vector<guchar> samples(_Pixels().size() * channels);
  auto sample = samples.begin();
  for (const uint32_t pixel : _Pixels()) {
    // Cairo's alpha is premultiplied and a PNG's is not. A JPEG is the image on black.
    const uint32_t alpha = jpeg ? 255 : pixel >> 24;
    // Takes red, green and blue out of a 0xAARRGGBB value. Red stored as 128 under alpha 128 comes
    // out as 128 * 255 / 128 = 255; alpha 0 is left alone, which also avoids dividing by it.
    for (const int shift : {16, 8, 0}) {
      const uint32_t value = pixel >> shift & 255;
      *sample++ = alpha == 255 || alpha == 0 ? value : value * 255 / alpha;
    }
    if (!jpeg) *sample++ = alpha;
  }
  // The pixbuf refers to `samples` without copying, so the vector must outlive it.
  const Owned<GdkPixbuf> image(
      gdk_pixbuf_new_from_data(samples.data(), GDK_COLORSPACE_RGB, !jpeg, 8, width(), height(),
                               width() * channels, nullptr, nullptr),
      g_object_unref);
  gchar* bytes = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(image.get(), &bytes, &size, jpeg ? "jpeg" : "png", &error,
                                 jpeg ? "quality" : "compression", jpeg ? "90" : "2", nullptr)) {
    Throw(error);
  }
  // The buffer comes from GLib and is released with g_free, after the returned string has copied
  // it.
  const std::unique_ptr<gchar, decltype(&g_free)> owner(bytes, g_free);
  return {bytes, size};
}

}  // namespace pack
