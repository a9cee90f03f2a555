// Pango, Cairo and fontconfig, with the harfbuzz, freetype and GIO libraries beneath them: loaded
// once, from any thread, rather than linked. Include it from engine/text only.
#pragma once

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
// After fontconfig's own header, which the Pango ones include.
#include <fontconfig/fcfreetype.h>

#include <memory>

namespace engine {

// The functions of theirs that the text engine calls. Were the game linked to them, every launch
// would wait for the loader to bind twenty libraries before the first picture, which has no text.
// clang-format off
#define SARVOTH_TEXT_CALLS(X)                                                                    \
  X(g_object_unref) X(FcInitLoadConfigAndFonts) X(FcConfigDestroy) X(FcConfigAppFontAddFile)     \
  X(FcFreeTypeQuery) X(FcPatternDestroy) X(pango_cairo_font_map_new_for_font_type)               \
  X(pango_fc_font_map_set_config) X(pango_fc_font_description_from_pattern)                      \
  X(pango_font_map_create_context) X(pango_cairo_context_set_font_options)                       \
  X(pango_font_description_from_string) X(pango_font_description_set_absolute_size)              \
  X(pango_font_description_free) X(pango_layout_new) X(pango_layout_set_font_description)        \
  X(pango_layout_set_alignment) X(pango_layout_set_width) X(pango_layout_set_wrap)               \
  X(pango_layout_set_attributes) X(pango_layout_set_text) X(pango_layout_get_extents)            \
  X(pango_layout_get_line_count) X(pango_layout_get_line_readonly) X(pango_layout_line_get_extents) \
  X(pango_attr_list_new) X(pango_attr_list_insert) X(pango_attr_list_unref)                      \
  X(pango_attr_insert_hyphens_new) X(pango_units_from_double) X(pango_units_to_double)           \
  X(pango_cairo_layout_path) X(pango_cairo_show_layout) X(cairo_font_options_create)             \
  X(cairo_font_options_destroy) X(cairo_font_options_set_antialias)                              \
  X(cairo_font_options_set_hint_style) X(cairo_font_options_set_hint_metrics)                    \
  X(cairo_image_surface_create_for_data) X(cairo_surface_finish) X(cairo_surface_destroy)        \
  X(cairo_create) X(cairo_destroy) X(cairo_scale) X(cairo_rectangle) X(cairo_clip)               \
  X(cairo_translate) X(cairo_set_source_rgb) X(cairo_set_line_width) X(cairo_set_line_join)      \
  X(cairo_stroke)
// clang-format on

struct TextCalls {
#define SARVOTH_TEXT_MEMBER(name) decltype(&::name) name = nullptr;
  SARVOTH_TEXT_CALLS(SARVOTH_TEXT_MEMBER)
#undef SARVOTH_TEXT_MEMBER
};

// Loads the libraries on the first call. A process without them cannot go on.
const TextCalls& Text();

// Frees with one of the loaded functions, such as &TextCalls::g_object_unref.
template <auto Free>
struct FreeWithText {
  template <class T>
  void operator()(T* object) const {
    (Text().*Free)(object);
  }
};

template <class T, auto Free>
using TextPtr = std::unique_ptr<T, FreeWithText<Free>>;

}  // namespace engine
