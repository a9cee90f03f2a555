// One picture of many frames and pictures side by side, each labelled and with its origin marked.
// It is for looking over a manifest without playing to the screens that use it.
#pragma once

#include <string>

#include "Canvas.h"
#include "Sources.h"

namespace pack {

// Shows every entry whose resource name or manifest path contains `word`.
Canvas PaintContactSheet(const Sources& sources, const std::string& word);

}  // namespace pack
