// The system's fonts together with the font files that labels name,
// and the Pango layouts that are set in them.
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/CPtr.h"
#include "engine/text/TextLayout.h"

namespace engine {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  CPtr<PangoLayout, g_object_unref> LayOut(const std::string& text, const TextLayout& layout);

  using Config = CPtr<FcConfig, FcConfigDestroy>;
  using FontMap = CPtr<PangoFontMap, g_object_unref>;

 private:
  using Font = CPtr<PangoFontDescription, pango_font_description_free>;

  PangoFontDescription* GetFont(const std::string& name);
  Font LoadFont(const std::string& name);
  // Over the configuration, for the layouts to come.
  void _MakeMap();

  Config config_;
  FontMap font_map_;
  CPtr<PangoContext, g_object_unref> context_;
  std::map<std::string, Font> fonts_;
  std::vector<std::string> files_;  // The font files loaded so far, which every new map takes.
};

}  // namespace engine
