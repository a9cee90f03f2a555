/*
 * Finds the build folder from the running executable through Linux's /proc link, independent of
 * the working directory.
 */
#include "standins/desktop/BuildPaths.h"

#include <filesystem>

namespace standins {

std::string BuildDirectory() {
  // Drops the file name, then its folder: /b/release/bin/run gives /b/release. An unreadable link
  // throws.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace standins
