/*
 * Finds the build tree from the running executable and keeps a scratch directory for as long as
 * its object lives.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace support {

namespace fs = std::filesystem;

std::string BuildDirectory() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

TemporaryDirectory::TemporaryDirectory() : path_(fs::temp_directory_path() / "sarvoth-XXXXXX") {
  // mkdtemp writes over the six X's in path_ itself, so path_ names the created directory from
  // here on.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace support
