// Turns the sources into the pack's files, remaking only those whose recipe has changed.
// The same sources always give the same bytes.
#pragma once

#include <string>

#include "Sources.h"

namespace pack {

// Brings `folder` up to date, and returns the number of files written.
int BuildPack(const Sources& sources, const std::string& folder);

}  // namespace pack
