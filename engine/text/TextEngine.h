// Shapes, measures and rasterises text for the labels, and remembers recent results.
// Pango, Cairo and fontconfig are seen only here, in FontLibrary and in TextLibraries.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

class TextEngine {
 public:
  TextEngine();
  ~TextEngine();

  // The whole points that the lines cover, wrapped at the box's width but not cut to its height.
  Size Measure(const std::string& text, const TextLayout& layout);
  // The text in its box, with GetMargin() points on every side, at `density` texels a point.
  RefPtr<Texture> Rasterize(const std::string& text, const TextLayout& layout, Color color,
                            float density);
  void RemoveUnusedPictures();
  // Has a thread of its own load the text libraries, which the first text would otherwise wait for.
  // Not before the first picture: while one thread loads a library, the others cannot.
  void LoadLibrariesAhead();

  // As much of the text as its box could ever show, however narrow the letters: a text from outside
  // can be a megabyte long, and is cut to that before it is laid out. A side that grows counts as
  // two screens. The marks that GetShownText drops are not counted.
  static std::string_view GetShownPart(std::string_view text, const TextLayout& layout);
  // What is laid out of a text: its shown part, without the marks that set a direction (U+202A to
  // U+202E, U+2066 to U+2069). None of the game's own texts needs them, and in another player's
  // name or chat line they would reverse it on the screen.
  static std::string GetShownText(std::string_view text, const TextLayout& layout);

  // Room for the outline and for glyphs that reach beyond their line.
  static float GetMargin(const TextLayout& layout);
  // The box around lines of `text_size`, and where they lie in it (y up).
  static Size GetBoxSize(Size text_size, const TextLayout& layout);
  static Rect PlaceInBox(Size text_size, const TextLayout& layout);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
