#include "standins/desktop/TemporaryDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace standins {
namespace {

namespace fs = std::filesystem;

// Where the first process tells the processes below it to put their folders.
constexpr const char* kSharedVariable = "SARVOTH_TEMPORARY_FOLDER";

std::string MakeUnder(const fs::path& parent, std::string_view pattern) {
  std::string path = (parent / pattern).string();
  if (!mkdtemp(path.data())) return {};
  return path;
}

class Folders {
 public:
  static Folders& Get() {
    static Folders folders;
    return folders;
  }

  std::string Make() {
    std::string path = MakeUnder(shared_.empty() ? fs::temp_directory_path() : fs::path(shared_),
                                 shared_.empty() ? "sarvoth-XXXXXX" : "XXXXXX");
    if (path.empty()) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    const std::scoped_lock lock(mutex_);
    live_.emplace(path, ::getpid());
    return path;
  }

  void Remove(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    const std::scoped_lock lock(mutex_);
    live_.erase(path);
  }

  // A forked child knows its parent's folders too, but leaves them to the parent.
  void RemoveAll() {
    std::map<std::string, pid_t> live;
    {
      const std::scoped_lock lock(mutex_);
      live.swap(live_);
    }
    std::error_code ignored;
    for (const auto& [path, maker] : live) {
      if (maker == ::getpid()) fs::remove_all(path, ignored);
    }
    if (owner_ == ::getpid()) fs::remove_all(shared_, ignored);
  }

 private:
  Folders() {
    const char* inherited = std::getenv(kSharedVariable);
    std::error_code error;
    if (inherited && fs::is_directory(inherited, error)) {
      shared_ = inherited;
      return;
    }
    shared_ = MakeUnder(fs::temp_directory_path(), "sarvoth-XXXXXX");
    if (shared_.empty()) return;  // Each folder then stands on its own.
    owner_ = ::getpid();
    ::setenv(kSharedVariable, shared_.c_str(), 1);
  }

  // A forked child ends with the destructors of its parent's objects: only the process that made
  // the shared folder deletes it.
  ~Folders() {
    std::error_code ignored;
    if (owner_ == ::getpid()) fs::remove_all(shared_, ignored);
  }

  std::string shared_;
  pid_t owner_ = 0;
  std::mutex mutex_;
  std::map<std::string, pid_t> live_;  // By the process that made each.
};

// Made as the program starts, before anything can fork, so that every child finds it.
[[maybe_unused]] const bool kFoldersReady = (Folders::Get(), true);

}  // namespace

TemporaryDirectory::TemporaryDirectory() : path_(Folders::Get().Make()) {}

TemporaryDirectory::~TemporaryDirectory() { Folders::Get().Remove(path_); }

void RemoveTemporaryDirectories() { Folders::Get().RemoveAll(); }

}  // namespace standins
