// Unpacks a zip archive into a directory. Archives come from the network, so names, checksums and
// every write are checked. Touches only files, and may run on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

enum class ZipResult {
  Ok,
  CannotOpen,  // Missing, or not an archive.
  UnsafeName,  // An entry would land outside the directory, or was refused. Nothing was written.
  Damaged,     // Unreadable entry or wrong checksum.
  CannotWrite,
  Cancelled,
};

struct ZipOptions {
  std::stop_token stop{};
  // Asked about every entry's normalised name ("a/b.png") before anything is written.
  std::function<bool(std::string_view name)> accept{};
  // Unpacked bytes so far and in all, after each file.
  std::function<void(uint64_t done, uint64_t total)> progress{};
};

// A file appears under its name only once it is complete and its checksum is right. The archive
// itself is left in place. One extraction at a time for a directory.
[[nodiscard]] ZipResult ExtractZip(const std::string& archive, const std::string& directory,
                                   const ZipOptions& options = {});

}  // namespace engine
