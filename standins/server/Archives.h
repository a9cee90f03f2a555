// The resource archives that the server offers: the zip files of one directory, by name.
// The list is read once; the contents at each request.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

class Archives {
 public:
  explicit Archives(std::string directory);

  const std::vector<std::string>& names() const { return names_; }
  // The time of the newest file, so that a rebuilt pack is downloaded again. 0 without archives.
  int version() const { return version_; }
  // Nothing for a name that is not on the list.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::string directory_;
  std::vector<std::string> names_;
  int version_ = 0;
};

}  // namespace standins
