/*
 * Finds files by name along an ordered list of directories, reads them whole, and replaces them
 * through a temporary file. Resolve remembers what it finds; changing the roots or paths, or
 * removing a file, clears that memory. One mutex guards all of this state and is not recursive, so
 * a method that holds it must not call another that takes it. SetRoots comes before
 * SetSearchPaths, which builds on the packaged root and whose list SetRoots replaces.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;
// Once set, roots and search paths end in a slash, so that a name can be appended as it is.
std::string g_packaged_root;
std::string g_writable_path;
std::vector<std::string> g_search_paths;
std::map<std::string, std::string, std::less<>> g_resolved;

std::string WithClosingSlash(std::string path) {
  if (!path.ends_with('/')) path += '/';
  return path;
}

std::string AbsoluteDirectory(std::string_view path) {
  std::error_code ignored;
  return WithClosingSlash(
      std::filesystem::absolute(path.empty() ? "." : path, ignored).lexically_normal());
}

bool IsFile(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void FileSystem::SetRoots(std::string_view packaged_root, std::string_view writable_directory) {
  const std::string writable = AbsoluteDirectory(writable_directory);
  if (!CreateDirectories(writable)) Log::Warning("Cannot create the directory %s", writable);

  const std::lock_guard lock(g_mutex);
  g_packaged_root = AbsoluteDirectory(packaged_root);
  g_writable_path = writable;
  g_search_paths = {g_packaged_root};
  g_resolved.clear();
}

std::string FileSystem::GetPackagedRoot() {
  const std::lock_guard lock(g_mutex);
  return g_packaged_root;
}

std::string FileSystem::GetWritablePath() {
  const std::lock_guard lock(g_mutex);
  return g_writable_path;
}

void FileSystem::SetSearchPaths(const std::vector<std::string>& paths) {
  const std::lock_guard lock(g_mutex);
  g_search_paths.clear();
  for (const std::string& path : paths) {
    g_search_paths.push_back(
        WithClosingSlash(path.starts_with('/') ? path : g_packaged_root + path));
  }
  // The packaged root goes last unless the caller placed it, so the listed directories override
  // it.
  if (std::ranges::count(g_search_paths, g_packaged_root) == 0) {
    g_search_paths.push_back(g_packaged_root);
  }
  g_resolved.clear();
}

std::vector<std::string> FileSystem::GetSearchPaths() {
  const std::lock_guard lock(g_mutex);
  return g_search_paths;
}

std::string FileSystem::Resolve(std::string_view name) {
  if (name.starts_with('/')) {
    std::string path(name);
    return IsFile(path) ? path : std::string();
  }
  const std::lock_guard lock(g_mutex);
  if (const auto hit = g_resolved.find(name); hit != g_resolved.end()) return hit->second;
  for (std::string path : g_search_paths) {
    path += name;
    if (IsFile(path)) return g_resolved.emplace(name, std::move(path)).first->second;
  }
  // A miss is not remembered, so a file created later is found.
  return {};
}

// For files that change by other means than Remove: Resolve returns a remembered path without
// looking at the disk again.
void FileSystem::PurgeCache() {
  const std::lock_guard lock(g_mutex);
  g_resolved.clear();
}

bool FileSystem::Exists(std::string_view name) { return !Resolve(name).empty(); }

std::optional<std::string> FileSystem::Read(std::string_view name) {
  const FileDescriptor file(::open(Resolve(name).c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info{};
  if (!file || ::fstat(file.Get(), &info) != 0) return std::nullopt;

  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    // Zero means that the file shrank after fstat. An empty file never enters the loop and gives
    // an empty string, not nullopt.
    if (count <= 0) return std::nullopt;
    filled += static_cast<size_t>(count);
  }
  return bytes;
}

bool FileSystem::WriteAtomically(const std::string& path, std::string_view bytes, FileMode mode) {
  const std::string directory = DirectoryOf(path);
  std::string temporary = path + ".XXXXXX";
  // The temporary file starts out private, so a secret is never readable by others.
  FileDescriptor file(directory.empty() || CreateDirectories(directory)
                          ? ::mkostemp(temporary.data(), O_CLOEXEC)
                          : -1);
  // Kept because Close empties `file`: when the rename fails, the temporary file must still be
  // unlinked.
  const bool created = static_cast<bool>(file);
  // The data is synced before the rename, so that after a crash the name does not lead to a
  // half-written file. The temporary file lies in the same directory because rename cannot cross
  // file systems. Until the rename, the old file is untouched.
  if (created && ::fchmod(file.Get(), static_cast<mode_t>(mode)) == 0 && file.Write(bytes) &&
      ::fdatasync(file.Get()) == 0 && file.Close() &&
      ::rename(temporary.c_str(), path.c_str()) == 0) {
    return true;
  }
  // Logged before the unlink, which may change errno.
  Log::Warning("Cannot write %s: %s", path, std::strerror(errno));
  if (created) ::unlink(temporary.c_str());
  return false;
}

bool FileSystem::CreateDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

bool FileSystem::Remove(const std::string& path) {
  const bool gone = ::unlink(path.c_str()) == 0 || errno == ENOENT;
  PurgeCache();
  return gone;
}

std::string FileSystem::DirectoryOf(std::string_view path) {
  // "a/b.txt" gives "a/". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  return std::string(path.substr(0, path.rfind('/') + 1));
}

bool FileSystem::IsContainedName(std::string_view name) {
  constexpr std::string_view kSlashes = "/\\";
  const bool has_drive = name.size() > 1 && name[1] == ':';
  if (name.empty() || name.find_first_of(kSlashes) == 0 || has_drive ||
      name.find('\0') != name.npos) {
    return false;
  }
  for (size_t start = 0; start < name.size();) {
    const size_t end = std::min(name.find_first_of(kSlashes, start), name.size());
    // Only a whole component counts: "a/../b" is refused, "a..b" is not.
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
