#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/CPtr.h"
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

// What the cast macro does, without its type check, which would call the library by name: a Cairo
// font map of the FreeType kind is a fontconfig one.
PangoFcFontMap* ToFcFontMap(PangoFontMap* map) { return reinterpret_cast<PangoFcFontMap*>(map); }

bool NamesFile(std::string_view font) { return font.ends_with(".ttf") || font.ends_with(".otf"); }

const FcChar8* AsFcText(const std::string& text) {
  return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Pango sorts a font's fallbacks on a thread of its own, which may end after the layout that asked
// for them is gone, and then looks in the font map, and in its configuration, for what it sorted.
// So a map is neither changed nor destroyed once made: a new font file brings a new map over a new
// configuration, and the old pair is kept for the rest of the process. The game makes one library
// in its life, and so three maps with its two font files; only tests make more.
void Keep(FontLibrary::Config config, FontLibrary::FontMap map) {
  using Kept = std::pair<FontLibrary::Config, FontLibrary::FontMap>;  // The map goes first.
  static auto* const kept = new std::vector<Kept>();  // Never destroyed, as a sort may be running.
  kept->emplace_back(std::move(config), std::move(map));
}

}  // namespace

FontLibrary::FontLibrary() : config_(Text().FcInitLoadConfigAndFonts()) { _MakeMap(); }

FontLibrary::~FontLibrary() { Keep(std::move(config_), std::move(font_map_)); }

void FontLibrary::_MakeMap() {
  font_map_.reset(Text().pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  Text().pango_fc_font_map_set_config(ToFcFontMap(font_map_.get()), config_.get());
  context_.reset(Text().pango_font_map_create_context(font_map_.get()));

  // Without hinting, a text measures the same on every screen and in every desktop's settings.
  const TextPtr<cairo_font_options_t, &TextCalls::cairo_font_options_destroy> options(
      Text().cairo_font_options_create());
  Text().cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  Text().cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  Text().cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  Text().pango_cairo_context_set_font_options(context_.get(), options.get());
}

TextPtr<PangoLayout, &TextCalls::g_object_unref> FontLibrary::LayOut(const std::string& text,
                                                                     const TextLayout& layout) {
  PangoFontDescription* font = GetFont(layout.font);
  Text().pango_font_description_set_absolute_size(font, layout.size * PANGO_SCALE);

  TextPtr<PangoLayout, &TextCalls::g_object_unref> lines(Text().pango_layout_new(context_.get()));
  Text().pango_layout_set_font_description(lines.get(), font);
  Text().pango_layout_set_alignment(lines.get(), ToPango(layout.align));
  if (layout.box.width > 0) {
    Text().pango_layout_set_width(lines.get(), Text().pango_units_from_double(layout.box.width));
    Text().pango_layout_set_wrap(lines.get(), PANGO_WRAP_WORD_CHAR);
    const TextPtr<PangoAttrList, &TextCalls::pango_attr_list_unref> attributes(
        Text().pango_attr_list_new());
    Text().pango_attr_list_insert(attributes.get(), Text().pango_attr_insert_hyphens_new(false));
    Text().pango_layout_set_attributes(lines.get(), attributes.get());
  }
  // Texts come from players and servers, and some are cut in the middle of a character.
  const CPtr<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
  Text().pango_layout_set_text(lines.get(), valid.get(), -1);
  return lines;
}

PangoFontDescription* FontLibrary::GetFont(const std::string& name) {
  Font& font = fonts_[name];
  if (!font) font = LoadFont(name);
  return font.get();
}

FontLibrary::Font FontLibrary::LoadFont(const std::string& name) {
  if (!NamesFile(name)) {
    return Font(
        Text().pango_font_description_from_string(name.empty() ? kDefaultFamily : name.c_str()));
  }

  const std::string path = FileSystem::Resolve(name);
  int face_count = 0;
  const TextPtr<FcPattern, &TextCalls::FcPatternDestroy> pattern(
      Text().FcFreeTypeQuery(AsFcText(path), 0, nullptr, &face_count));
  Config config(pattern ? Text().FcInitLoadConfigAndFonts() : nullptr);
  const auto add = [&config](const std::string& file) {
    return Text().FcConfigAppFontAddFile(config.get(), AsFcText(file)) != FcFalse;
  };
  if (!config || !std::ranges::all_of(files_, add) || !add(path)) {
    Log::Error("Cannot load the font %s", name);
    return Font(Text().pango_font_description_from_string(kDefaultFamily));
  }
  files_.push_back(path);
  Keep(std::exchange(config_, std::move(config)), std::move(font_map_));
  _MakeMap();
  return Font(Text().pango_fc_font_description_from_pattern(pattern.get(), false));
}

}  // namespace engine
