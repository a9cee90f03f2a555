// A small file that is always rewritten whole, kept beside a copy of its last good content, so that
// damage to one of the two (a cleaner, a failing card, a hand at the file) loses nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {

class GuardedFile {
 public:
  GuardedFile(std::string path, std::string copy_path, FileMode mode = FileMode::Shared)
      : path_(std::move(path)), copy_path_(std::move(copy_path)), mode_(mode) {}

  const std::string& path() const { return path_; }

  // The file decoded, or else its copy when the file is damaged; nothing when there is neither a
  // good file nor a good copy. `decode` gives an optional value, empty for damaged bytes.
  template <class Decode>
  auto Read(const Decode& decode) const -> decltype(decode(std::string_view())) {
    const std::optional<std::string> bytes = FileSystem::Read(path_);
    if (bytes) {
      if (auto decoded = decode(*bytes)) return decoded;
    }
    const std::optional<std::string> copy = FileSystem::Read(copy_path_);
    auto decoded = copy ? decode(*copy) : decltype(decode(std::string_view())){};
    if (bytes) {
      Log::Warning("%s is damaged: %s", path_.substr(path_.rfind('/') + 1),
                   decoded ? "reading its last good copy" : "and it has no good copy");
    }
    return decoded;
  }

  // Replaces the file, then the copy, each in one step. False when the file could not be written;
  // the old one then remains. A copy that cannot be written is no reason to fail.
  [[nodiscard]] bool Write(std::string_view bytes) const {
    if (!FileSystem::WriteAtomically(path_, bytes, mode_)) return false;
    std::ignore = FileSystem::WriteAtomically(copy_path_, bytes, mode_);
    return true;
  }

 private:
  std::string path_;
  std::string copy_path_;
  FileMode mode_;
};

}  // namespace engine
