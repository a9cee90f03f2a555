#include "engine/text/FontLibrary.h"

#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <deque>
#include <utility>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans";

PangoAlignment ToPango(HAlign align) {
  switch (align) {
    case HAlign::Left: return PANGO_ALIGN_LEFT;
    case HAlign::Center: return PANGO_ALIGN_CENTER;
    case HAlign::Right: return PANGO_ALIGN_RIGHT;
  }
  return PANGO_ALIGN_LEFT;
}

bool NamesFile(std::string_view font) { return font.ends_with(".ttf") || font.ends_with(".otf"); }

}  // namespace

FontLibrary::FontLibrary()
    : config_(FcInitLoadConfigAndFonts()),
      font_map_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font_map_.get()), config_.get());
  context_.reset(pango_font_map_create_context(font_map_.get()));

  // Without hinting, a text measures the same on every screen and in every desktop's settings.
  const CPtr<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
}

// Pango sorts a font's fallbacks on a thread of its own, which may end after the last layout is
// gone and then looks in the font map for what it sorted. So a font map outlives its library,
// with the configuration that it reads, until a few libraries later, long after any sort has
// ended. The game makes one library in its life; only tests make more.
FontLibrary::~FontLibrary() {
  constexpr size_t kKeptFontMaps = 8;
  using Kept = std::pair<decltype(config_), decltype(font_map_)>;  // The map goes first.
  static auto* const kept = new std::deque<Kept>();  // Never destroyed, as a sort may be running.
  kept->emplace_back(std::move(config_), std::move(font_map_));
  if (kept->size() > kKeptFontMaps) kept->pop_front();
}

CPtr<PangoLayout, g_object_unref> FontLibrary::LayOut(const std::string& text,
                                                      const TextLayout& layout) {
  PangoFontDescription* font = GetFont(layout.font);
  pango_font_description_set_absolute_size(font, layout.size * PANGO_SCALE);

  CPtr<PangoLayout, g_object_unref> lines(pango_layout_new(context_.get()));
  pango_layout_set_font_description(lines.get(), font);
  pango_layout_set_alignment(lines.get(), ToPango(layout.align));
  if (layout.box.width > 0) {
    pango_layout_set_width(lines.get(), pango_units_from_double(layout.box.width));
    pango_layout_set_wrap(lines.get(), PANGO_WRAP_WORD_CHAR);
    const CPtr<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(lines.get(), attributes.get());
  }
  // Texts come from players and servers, and some are cut in the middle of a character.
  const CPtr<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  pango_layout_set_text(lines.get(), valid.get(), -1);
  return lines;
}

PangoFontDescription* FontLibrary::GetFont(const std::string& name) {
  Font& font = fonts_[name];
  if (!font) font = LoadFont(name);
  return font.get();
}

FontLibrary::Font FontLibrary::LoadFont(const std::string& name) {
  if (!NamesFile(name)) {
    return Font(pango_font_description_from_string(name.empty() ? kDefaultFamily : name.c_str()));
  }

  const std::string path = FileSystem::Resolve(name);
  const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
  int face_count = 0;
  const CPtr<FcPattern, FcPatternDestroy> pattern(FcFreeTypeQuery(file, 0, nullptr, &face_count));
  if (!pattern || !FcConfigAppFontAddFile(config_.get(), file)) {
    Log::Error("Cannot load the font %s", name);
    return Font(pango_font_description_from_string(kDefaultFamily));
  }
  pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(font_map_.get()));
  return Font(pango_fc_font_description_from_pattern(pattern.get(), false));
}

}  // namespace engine
