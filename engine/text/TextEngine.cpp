#include "engine/text/TextEngine.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <optional>
#include <unordered_map>

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

constexpr std::size_t kMaxRememberedSizes = 8192;
// How many new pictures are made between two sweeps for those that no label shows any more.
constexpr int kPicturesPerSweep = 128;
// A text larger than this is drawn coarser, rather than not at all.
constexpr float kMaxTextureSide = 4096;
// No letter is narrower than this, nor a line lower, in ems, so that a text cut to the box's worth
// of them still fills the box.
constexpr float kNarrowestLetter = 0.2f;
constexpr float kLowestLine = 1.0f;
// A letter's width in ems, the first guess at how much of a long text its box shows.
constexpr float kTypicalLetter = 0.5f;
// A side that grows shows no more than this, in points: two screens' height, for a scrolled text.
constexpr float kLongestGrowingSide = 2048;

// In UTF-8: E2 80 AA-AE are the embeddings and overrides, E2 81 A6-A9 the isolates.
bool IsDirectionControl(std::string_view text, size_t at) {
  if (text.size() - at < 3 || text[at] != '\xE2') return false;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  return (second == 0x80 && third >= 0xAA && third <= 0xAE) ||
         (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// The bytes of a character, from its lead byte. Any other byte is drawn as a character of its own,
// a replacement mark, so that a megabyte of bytes that are not UTF-8 is cut as letters are.
size_t CharacterLength(unsigned char lead) {
  if (lead < 0xC0 || lead >= 0xF8) return 1;
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// Where the character that begins at the given byte ends.
size_t NextCharacter(std::string_view text, size_t at) {
  const size_t length = CharacterLength(static_cast<unsigned char>(text[at]));
  const size_t character = at;
  do {
    ++at;
  } while (at < text.size() && at < character + length &&
           (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  return at;
}

// The first letters of the text, at most that many.
std::string_view CutAtLetters(std::string_view text, size_t letters) {
  size_t end = 0;
  for (size_t counted = 0; end < text.size() && counted < letters; ++counted) {
    end = NextCharacter(text, end);
  }
  return text.substr(0, end);
}

// The height counts too: a text too long for its box is laid out only as far as the box goes.
std::string GetSizeKey(const std::string& text, const TextLayout& layout) {
  return fmt::format("{}|{}|{}|{}|{}", layout.font, layout.size, layout.box.width,
                     layout.box.height, text);
}

std::string GetPictureKey(const std::string& text, const TextLayout& layout, Color color,
                          float density) {
  const Color outline = layout.outline_color;
  return fmt::format("{} {} {} {} {} {} {} {} {} {}|{}", density, static_cast<int>(layout.align),
                     static_cast<int>(layout.vertical_align), layout.outline_width, outline.r,
                     outline.g, outline.b, color.r, color.g, color.b, GetSizeKey(text, layout));
}

// y down.
Rect GetExtents(PangoLayout* lines) {
  PangoRectangle logical;
  Text().pango_layout_get_extents(lines, nullptr, &logical);
  return {Text().pango_units_to_double(logical.x), Text().pango_units_to_double(logical.y),
          std::ceil(Text().pango_units_to_double(logical.width)),
          std::ceil(Text().pango_units_to_double(logical.height))};
}

void SetSource(cairo_t* cairo, Color color) {
  Text().cairo_set_source_rgb(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void Paint(cairo_t* cairo, PangoLayout* lines, const TextLayout& layout, Color color) {
  if (layout.outline_width > 0) {
    SetSource(cairo, layout.outline_color);
    Text().cairo_set_line_width(cairo, 2 * layout.outline_width);
    Text().cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    Text().pango_cairo_layout_path(cairo, lines);
    Text().cairo_stroke(cairo);
  }
  SetSource(cairo, color);
  Text().pango_cairo_show_layout(cairo, lines);
}

// Cairo's pixels are premultiplied too, but are native-endian words of 0xAARRGGBB.
void ConvertFromCairo(Image& image) {
  for (Rgba& pixel : image.pixels) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    const Color color = Color::FromRgb(word);
    pixel = {color.r, color.g, color.b, static_cast<std::uint8_t>(word >> 24)};
  }
}

RefPtr<Texture> MakePicture(PangoLayout* lines, const TextLayout& layout, Color color,
                            float density) {
  const Rect extents = GetExtents(lines);
  const Size box = TextEngine::GetBoxSize(extents.GetSize(), layout);
  const Rect place = TextEngine::PlaceInBox(extents.GetSize(), layout);
  const float margin = TextEngine::GetMargin(layout);
  const Size size(box.width + 2 * margin, box.height + 2 * margin);
  density = std::min(density, (kMaxTextureSide - 1) / std::max(size.width, size.height));

  Image image(static_cast<int>(std::ceil(size.width * density)),
              static_cast<int>(std::ceil(size.height * density)));
  const TextPtr<cairo_surface_t, &TextCalls::cairo_surface_destroy> surface(
      Text().cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
          image.height, image.width * static_cast<int>(sizeof(Rgba))));
  const TextPtr<cairo_t, &TextCalls::cairo_destroy> cairo(Text().cairo_create(surface.get()));
  Text().cairo_scale(cairo.get(), density, density);
  if (extents.height > box.height) {
    Text().cairo_rectangle(cairo.get(), 0, margin, size.width, box.height);
    Text().cairo_clip(cairo.get());
  }
  Text().cairo_translate(cairo.get(), margin + place.x - extents.x,
                         margin + box.height - place.MaxY());
  Paint(cairo.get(), lines, layout, color);
  Text().cairo_surface_finish(surface.get());

  ConvertFromCairo(image);
  return MakeRef<Texture>(std::move(image), "", density);
}

}  // namespace

struct TextEngine::State {
  // Reading the system's fonts takes a while, so it waits for the first text.
  FontLibrary& GetFonts() { return fonts ? *fonts : fonts.emplace(); }

  // A text too long for its box is laid out only a line past the box's bottom, which is all that
  // is drawn of it: the most that a box could show, at the narrowest letters, is several times what
  // it does show, and the time that wrapping takes grows with the lines times the letters. The
  // lines above that last one are those of the whole text.
  TextPtr<PangoLayout, &TextCalls::g_object_unref> LayOut(const std::string& text,
                                                          const TextLayout& layout) {
    const Size box = layout.box;
    if (box.width <= 0 || box.height <= 0 || IsShort(text, layout)) {
      return GetFonts().LayOut(text, layout);
    }
    for (double letters = GuessShownLetters(text, layout); letters < text.size(); letters *= 2) {
      const std::string part(CutAtLetters(text, static_cast<size_t>(letters)));
      if (part.size() == text.size()) break;
      auto laid_out = GetFonts().LayOut(part, layout);
      if (EndsBelow(laid_out.get(), box.height)) return laid_out;
    }
    return GetFonts().LayOut(text, layout);
  }

  // Fewer bytes than the box shows letters at their usual width: laid out whole without measuring
  // first, as nearly every text is.
  static bool IsShort(const std::string& text, const TextLayout& layout) {
    const float em = std::max(layout.size, 1.0f);
    return static_cast<double>(text.size()) <= std::ceil(layout.box.width / (kTypicalLetter * em)) *
                                                   (layout.box.height / (kLowestLine * em) + 2);
  }

  // How many letters the box shows, from one line of the text's first letters, and a quarter more.
  double GuessShownLetters(const std::string& text, const TextLayout& layout) {
    const float em = std::max(layout.size, 1.0f);
    const double most_in_line = std::ceil(layout.box.width / (kNarrowestLetter * em));
    TextLayout line = layout;
    line.box = {};
    const std::string start(CutAtLetters(text, static_cast<size_t>(most_in_line)));
    const Rect extents = GetExtents(GetFonts().LayOut(start, line).get());
    const bool measured = extents.width > 0 && extents.height > 0;
    const double in_line = measured ? most_in_line * layout.box.width / extents.width
                                    : layout.box.width / (kTypicalLetter * em);
    const double lines = layout.box.height / (measured ? extents.height : kLowestLine * em) + 2;
    return std::ceil(1.25 * std::min(in_line, most_in_line) * lines);
  }

  // Whether the last line begins at or below the given depth.
  static bool EndsBelow(PangoLayout* lines, float depth) {
    const int count = Text().pango_layout_get_line_count(lines);
    double top = 0;
    for (int i = 0; i + 1 < count && top < depth; ++i) {
      PangoRectangle logical;
      Text().pango_layout_line_get_extents(Text().pango_layout_get_line_readonly(lines, i), nullptr,
                                           &logical);
      top += Text().pango_units_to_double(logical.height);
    }
    return top >= depth;
  }

  std::optional<FontLibrary> fonts;
  std::future<void> loading;
  std::unordered_map<std::string, Size> sizes;
  std::unordered_map<std::string, RefPtr<Texture>> pictures;
  int pictures_since_sweep = 0;
};

TextEngine::TextEngine() : state_(std::make_unique<State>()) {}

TextEngine::~TextEngine() = default;

std::string_view TextEngine::GetShownPart(std::string_view text, const TextLayout& layout) {
  const float em = std::max(layout.size, 1.0f);
  const auto side = [](float length) { return length > 0 ? length : kLongestGrowingSide; };
  const double per_line = std::ceil(side(layout.box.width) / (kNarrowestLetter * em));
  const double lines = std::ceil(side(layout.box.height) / (kLowestLine * em));
  const double letters = per_line * lines;
  // Without a width nothing wraps, and only a line break ends a line: the text is cut where a line
  // would grow longer than the side, or where one line too many would begin.
  const bool wraps = layout.box.width > 0;
  double in_line = 0;
  double line = 1;
  size_t end = 0;
  for (double counted = 0; end < text.size() && counted < letters; ++counted) {
    // The marks are dropped from what is laid out, so they take no room.
    while (end < text.size() && IsDirectionControl(text, end)) end += 3;
    if (end == text.size()) break;
    if (!wraps) {
      const bool breaks = text[end] == '\n';
      if (breaks ? ++line > lines : ++in_line > per_line) break;
      if (breaks) in_line = 0;
    }
    end = NextCharacter(text, end);
  }
  return text.substr(0, end);
}

std::string TextEngine::GetShownText(std::string_view text, const TextLayout& layout) {
  text = GetShownPart(text, layout);
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (IsDirectionControl(text, at)) {
      at += 2;
    } else {
      shown += text[at];
    }
  }
  return shown;
}

Size TextEngine::Measure(const std::string& whole_text, const TextLayout& layout) {
  const std::string text = GetShownText(whole_text, layout);
  if (text.empty() || layout.size <= 0) return {};
  if (state_->sizes.size() >= kMaxRememberedSizes) state_->sizes.clear();
  const auto [entry, is_new] = state_->sizes.try_emplace(GetSizeKey(text, layout));
  if (is_new) entry->second = GetExtents(state_->LayOut(text, layout).get()).GetSize();
  return entry->second;
}

RefPtr<Texture> TextEngine::Rasterize(const std::string& whole_text, const TextLayout& layout,
                                      Color color, float density) {
  const std::string text = GetShownText(whole_text, layout);
  if (state_->pictures_since_sweep >= kPicturesPerSweep) RemoveUnusedPictures();
  RefPtr<Texture>& picture = state_->pictures[GetPictureKey(text, layout, color, density)];
  if (!picture) {
    picture = MakePicture(state_->LayOut(text, layout).get(), layout, color, density);
    ++state_->pictures_since_sweep;
  }
  return picture;
}

void TextEngine::RemoveUnusedPictures() {
  state_->pictures_since_sweep = 0;
  std::erase_if(state_->pictures,
                [](const auto& entry) { return entry.second->GetRefCount() == 1; });
}

void TextEngine::LoadLibrariesAhead() {
  if (!state_->loading.valid()) state_->loading = std::async(std::launch::async, [] { Text(); });
}

float TextEngine::GetMargin(const TextLayout& layout) {
  return std::ceil(std::max(0.0f, layout.outline_width) + layout.size / 8);
}

Size TextEngine::GetBoxSize(Size text_size, const TextLayout& layout) {
  return {layout.box.width > 0 ? layout.box.width : text_size.width,
          layout.box.height > 0 ? layout.box.height : text_size.height};
}

Rect TextEngine::PlaceInBox(Size text_size, const TextLayout& layout) {
  const Size box = GetBoxSize(text_size, layout);
  // A text too tall for its box keeps its first lines, however it is aligned.
  const Size spare(box.width - text_size.width, std::max(0.0f, box.height - text_size.height));
  const float left = layout.align == HAlign::Left    ? 0
                     : layout.align == HAlign::Right ? spare.width
                                                     : std::floor(spare.width / 2);
  const float top = layout.vertical_align == VAlign::Top      ? 0
                    : layout.vertical_align == VAlign::Bottom ? spare.height
                                                              : std::floor(spare.height / 2);
  return {{left, box.height - top - text_size.height}, text_size};
}

}  // namespace engine
