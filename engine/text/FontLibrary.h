// The system's fonts together with the font files that labels name,
// and the Pango layouts that are set in them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/TextLibraries.h"

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  TextPtr<PangoLayout, &TextCalls::g_object_unref> LayOut(const std::string& text,
                                                          const TextLayout& layout);

  using Config = TextPtr<FcConfig, &TextCalls::FcConfigDestroy>;
  using FontMap = TextPtr<PangoFontMap, &TextCalls::g_object_unref>;

 private:
  using Font = TextPtr<PangoFontDescription, &TextCalls::pango_font_description_free>;

  PangoFontDescription* GetFont(const std::string& name);
  Font LoadFont(const std::string& name);
  // Over the configuration, for the layouts to come.
  void _MakeMap();

  Config config_;
  FontMap font_map_;
  TextPtr<PangoContext, &TextCalls::g_object_unref> context_;
  std::map<std::string, Font> fonts_;
  std::vector<std::string> files_;  // The font files loaded so far, which every new map takes.
};

}  // namespace engine
