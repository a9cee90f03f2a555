// Where a test finds the build's products and where it may write.
// Everything is relative to the test executable, so a build folder can be moved.
#pragma once

#include <string>

namespace support {

// The preset's folder, such as "…/build/test".
std::string BuildDirectory();

// A new empty folder that is deleted, with its contents, with this object.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace support
