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
  TooLarge,  // Declares more than the limit.
  NoRoom,    // The disk has less room than the archive declares that it needs.
};

// A resource update is tens of megabytes; no archive of ours comes near this.
inline constexpr uint64_t kMaxUnpackedBytes = uint64_t{1} << 30;

struct ZipOptions {
  std::stop_token stop{};
  // Asked about every entry's normalised name ("a/b.png") before anything is written.
  std::function<bool(std::string_view name)> accept{};
  // Unpacked bytes so far and in all, after each file.
  std::function<void(uint64_t done, uint64_t total)> progress{};
  // An archive that declares more than this in all is refused before anything is written.
  uint64_t max_unpacked_bytes = kMaxUnpackedBytes;
};

// A file appears under its name only once it is complete, its checksum is right and it is on the
// disk, so that whoever records the archive as unpacked can trust that a power cut keeps it. The
// archive itself is left in place. One extraction at a time for a directory.
[[nodiscard]] ZipResult ExtractZip(const std::string& archive, const std::string& directory,
                                   const ZipOptions& options = {});

}  // namespace engine
