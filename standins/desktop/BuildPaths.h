// Where the launcher and the tests find the build's other products.
// Everything is relative to the running executable, so a build folder can be moved.
#pragma once

#include <string>

namespace standins {

// The preset's folder, such as "…/build/release".
std::string BuildDirectory();

inline std::string LibraryDirectory() { return BuildDirectory() + "/lib"; }
inline std::string PackDirectory() { return BuildDirectory() + "/pack"; }

}  // namespace standins
