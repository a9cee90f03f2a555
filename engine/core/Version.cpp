/*
 * Returns a view of a string literal, which stays valid throughout.
 */
#include "engine/core/Version.h"

namespace engine {

std::string_view Version() { return "Sarvoth engine 1.0"; }

}  // namespace engine
