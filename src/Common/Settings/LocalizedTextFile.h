// The format of the ".dst" text tables:
// one pair to a line, written "key" = "value";
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/StringMap.h"

using LocalizedTexts = StringMap<std::string>;

// Lines that hold a comment mark anywhere, or no "=", are dropped. A key keeps its first value.
LocalizedTexts ParseLocalizedTexts(std::string_view bytes);
