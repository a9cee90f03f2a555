// Files: the packaged root and the writable directory, and the search paths through which relative
// names are found. Safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FileMode {
  Shared = 0644,
  Private = 0600,
};

class FileSystem {
 public:
  // Called by the host before launch. Creates the writable directory and resets the search paths.
  static void SetRoots(std::string_view packaged_root, std::string_view writable_directory);
  // Both are absolute and end with "/".
  static std::string GetPackagedRoot();
  static std::string GetWritablePath();

  // Relative entries are taken under the packaged root, each gets a closing "/", and the packaged
  // root is appended unless it is already there.
  static void SetSearchPaths(const std::vector<std::string>& paths);
  static std::vector<std::string> GetSearchPaths();

  // The absolute path of the first file called `name` on the search paths, or empty. An absolute
  // name is only tested. Hits are cached until the paths change; misses are not.
  static std::string Resolve(std::string_view name);
  // To be called when a new file may hide one that was found before.
  static void PurgeCache();

  // These two take an absolute path or a name on the search paths. Directories do not count.
  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);

  // Replaces the file at `path` in one step: a crash leaves the old content or the new, never a
  // mix. Missing directories are created.
  [[nodiscard]] static bool WriteAtomically(const std::string& path, std::string_view bytes,
                                            FileMode mode = FileMode::Shared);
  [[nodiscard]] static bool CreateDirectories(const std::string& path);
  // True when the file is gone afterwards.
  static bool Remove(const std::string& path);

  // "a/b/c.png" -> "a/b/"; empty for a bare name.
  static std::string DirectoryOf(std::string_view path);
  // Whether `name`, appended to a directory, stays inside it: not empty, not absolute, and without
  // a ".." component, whichever slash separates them.
  static bool IsContainedName(std::string_view name);
};

}  // namespace engine
