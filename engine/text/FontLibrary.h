// The system's fonts together with the font files that labels name,
// and the Pango layouts that are set in them.
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <map>
#include <string>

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

 private:
  using Font = CPtr<PangoFontDescription, pango_font_description_free>;

  PangoFontDescription* GetFont(const std::string& name);
  Font LoadFont(const std::string& name);

  CPtr<FcConfig, FcConfigDestroy> config_;
  CPtr<PangoFontMap, g_object_unref> font_map_;
  CPtr<PangoContext, g_object_unref> context_;
  std::map<std::string, Font> fonts_;
};

}  // namespace engine
