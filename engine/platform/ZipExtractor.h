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
  NoRoom,    // The disk has less room than the archive declares that it needs, or ran out of it.
};

// The folder of the target directory where an archive's files wait until all of them are whole and
// on the disk. An entry inside it is refused.
inline constexpr std::string_view kUnpackingFolder = ".unpacking";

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

// Unpacks every file into the unpacking folder first, and moves them into place only once the whole
// archive has unpacked, its checksums are right and its files are on the disk, so that a failure
// leaves the files that were there as they were, and whoever records the archive as unpacked can
// trust that a power cut keeps it. Only the archive's own files are flushed, so that what other
// programs write costs it nothing. The archive itself is left in place. One extraction at a time
// for a directory.
[[nodiscard]] ZipResult ExtractZip(const std::string& archive, const std::string& directory,
                                   const ZipOptions& options = {});

}  // namespace engine
