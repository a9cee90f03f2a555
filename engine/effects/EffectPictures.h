// Finds the files that an effect names, and paints the built-in pictures "@glow", "@ring", "@star"
// and "@box": white, so that a colour can tint them.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// `name` beside the effect, in `directory`, when it is there; else as a name on the search paths.
std::string FindEffectFile(std::string_view directory, std::string_view name);

// Null, after a log line, when there is no such picture.
RefPtr<Texture> LoadEffectPicture(std::string_view directory, std::string_view name);

}  // namespace engine
