/*
 * Lists a directory's zip files once, derives a version from their write times, and reads a listed
 * file anew at each request.
 */
#include "standins/server/Archives.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/platform/FileSystem.h"

namespace standins {

Archives::Archives(std::string directory) : directory_(std::move(directory)) {
  if (directory_.empty()) return;
  directory_ = std::filesystem::absolute(directory_);
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    if (entry.path().extension() != ".zip") continue;
    names_.push_back(entry.path().filename());
    const auto written = std::chrono::floor<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(entry.last_write_time()));
    // At least 1 as soon as there is an archive, since 0 stands for none.
    version_ = std::max({1, version_, static_cast<int>(written.time_since_epoch().count())});
  }
  // Directory order is unspecified; sorting makes the list repeatable.
  std::ranges::sort(names_);
}

std::optional<std::string> Archives::Read(std::string_view name) const {
  // Only listed names reach the disk, so a name containing folders finds nothing.
  if (std::ranges::count(names_, name) == 0) return std::nullopt;
  return engine::FileSystem::Read(directory_ + "/" + std::string(name));
}

}  // namespace standins
