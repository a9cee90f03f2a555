// The engine's name and version, for the log.
#pragma once

#include <string_view>

namespace engine {

std::string_view Version();

}  // namespace engine
