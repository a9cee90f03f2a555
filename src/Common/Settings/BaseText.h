// The texts of the base table,
// for the screens that come before the first download.
#pragma once

#include <string>
#include <string_view>

#include "Common/Settings/XeLocalizedString.h"

inline std::string BaseText(std::string_view key) {
  return XeLocalizedString(key, text_table::kBase);
}
