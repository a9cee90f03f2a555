#include "engine/platform/ZipExtractor.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/platform/FileDescriptor.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxNameLength = 512;
constexpr unsigned kBlockSize = 256 * 1024;

struct Entry {
  std::string name;
  uint64_t size = 0;
  unz64_file_pos position{};
};

std::string Normalised(std::string name) {
  std::ranges::replace(name, '\\', '/');
  return std::filesystem::path(name).lexically_normal();
}

class Extraction {
 public:
  Extraction(unzFile zip, const std::string& directory, const ZipOptions& options)
      : zip_(zip),
        root_(directory.ends_with('/') ? directory : directory + '/'),
        options_(options) {}
  Extraction(const Extraction&) = delete;
  Extraction& operator=(const Extraction&) = delete;
  ~Extraction() { unzClose(zip_); }

  ZipResult Run() {
    if (const ZipResult listed = ListEntries(); listed != ZipResult::Ok) return listed;
    if (const ZipResult fits = CheckSize(); fits != ZipResult::Ok) return fits;
    uint64_t done = 0;
    for (const Entry& entry : entries_) {
      if (options_.stop.stop_requested()) return ZipResult::Cancelled;
      if (const ZipResult result = Extract(entry); result != ZipResult::Ok) return result;
      done += entry.size;
      if (options_.progress) options_.progress(done, total_size_);
    }
    return SyncFileSystem();
  }

 private:
  // Every name is judged before the first byte is written.
  ZipResult ListEntries() {
    unz_global_info64 archive{};
    if (unzGetGlobalInfo64(zip_, &archive) != UNZ_OK) return Damaged("can not read file info");
    for (uint64_t index = 0; index < archive.number_entry; ++index) {
      if (index > 0 && unzGoToNextFile(zip_) != UNZ_OK) return Damaged("can not read next file");
      if (const ZipResult result = ListCurrentEntry(); result != ZipResult::Ok) return result;
    }
    return ZipResult::Ok;
  }

  ZipResult ListCurrentEntry() {
    unz_file_info64 info{};
    std::array<char, kMaxNameLength> stored{};
    Entry entry;
    if (unzGetCurrentFileInfo64(zip_, &info, stored.data(), stored.size(), nullptr, 0, nullptr,
                                0) != UNZ_OK ||
        info.size_filename > stored.size() || unzGetFilePos64(zip_, &entry.position) != UNZ_OK) {
      return Damaged("can not read file info");
    }
    const std::string name(stored.data(), info.size_filename);
    entry.name = Normalised(name);
    entry.size = info.uncompressed_size;
    if (!FileSystem::IsContainedName(name) || (options_.accept && !options_.accept(entry.name))) {
      Log::Warning("refused zip entry %s", name);
      return ZipResult::UnsafeName;
    }
    // Sizes are 64-bit in the archive: a sum that wraps must not look small.
    total_size_ = entry.size > UINT64_MAX - total_size_ ? UINT64_MAX : total_size_ + entry.size;
    entries_.push_back(std::move(entry));
    return ZipResult::Ok;
  }

  // Judged on what the archive declares; Copy holds every entry to its declared size.
  ZipResult CheckSize() const {
    if (total_size_ > options_.max_unpacked_bytes) {
      Log::Warning("refused zip archive: it unpacks to %llu bytes, more than the %llu allowed",
                   total_size_, options_.max_unpacked_bytes);
      return ZipResult::TooLarge;
    }
    std::filesystem::path existing = root_;
    while (!std::filesystem::exists(existing) && existing.has_relative_path()) {
      existing = existing.parent_path();
    }
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(existing, error);
    if (!error && space.available < total_size_) {
      Log::Warning("can not unpack zip archive: it needs %llu bytes, and %llu are free",
                   total_size_, static_cast<uint64_t>(space.available));
      return ZipResult::NoRoom;
    }
    return ZipResult::Ok;
  }

  // One flush of the file system for the whole archive, its files and their renames, before it
  // counts as unpacked: a flush per file costs a journal commit each, which for an archive of
  // small pictures took longer than the download. Until then a power cut may leave any of its
  // files empty, and the update unpacks the archive again, since it never counted as unpacked.
  ZipResult SyncFileSystem() const {
    const FileDescriptor folder(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::syncfs(folder.Get()) != 0) return CannotWrite(root_);
    return ZipResult::Ok;
  }

  ZipResult Extract(const Entry& entry) {
    const std::string path = root_ + entry.name;
    if (!EnsureDirectory(FileSystem::DirectoryOf(path))) return ZipResult::CannotWrite;
    if (entry.name.ends_with('/') || entry.name == ".") return ZipResult::Ok;
    if (unzGoToFilePos64(zip_, &entry.position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
      return Damaged("can not open file %s", entry.name);
    }

    // Always the same name, so that the next attempt takes over what a killed process left.
    const std::string temporary = directory_ + ".unpacking";
    FileDescriptor file(::open(temporary.c_str(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                               static_cast<mode_t>(FileMode::Shared)));
    if (!file) return CannotWrite(path);
    ZipResult result = Copy(entry, file);
    if (result == ZipResult::Ok &&
        (!file.Close() || ::rename(temporary.c_str(), path.c_str()) != 0)) {
      result = CannotWrite(path);
    }
    if (result != ZipResult::Ok) ::unlink(temporary.c_str());
    return result;
  }

  ZipResult Copy(const Entry& entry, const FileDescriptor& file) {
    uint64_t copied = 0;
    int status = 0;
    while ((status = unzReadCurrentFile(zip_, block_.data(), kBlockSize)) > 0) {
      if (options_.stop.stop_requested()) return ZipResult::Cancelled;
      const auto count = static_cast<size_t>(status);
      if (!file.Write({block_.data(), count})) return CannotWrite(root_ + entry.name);
      copied += count;
    }
    // minizip reads no further than an entry declares, so a lie about its size costs no more than
    // the declared total; it compares the checksum on closing, but only when the entry had its
    // declared length.
    if (status == UNZ_OK)
      status = copied == entry.size ? unzCloseCurrentFile(zip_) : UNZ_BADZIPFILE;
    if (status == UNZ_OK) return ZipResult::Ok;
    return Damaged("can not read zip file %s, error code is %d", entry.name, status);
  }

  bool EnsureDirectory(std::string directory) {
    if (directory != directory_ && !FileSystem::CreateDirectories(directory)) {
      Log::Warning("can not create directory %s", directory);
      return false;
    }
    directory_ = std::move(directory);
    return true;
  }

  template <class... Args>
  static ZipResult Damaged(std::string_view format, const Args&... args) {
    Log::Warning(format, args...);
    return ZipResult::Damaged;
  }

  static ZipResult CannotWrite(const std::string& path) {
    Log::Warning("can not open destination file %s", path);
    return ZipResult::CannotWrite;
  }

  unzFile zip_;
  std::string root_;
  const ZipOptions& options_;
  std::vector<Entry> entries_;
  uint64_t total_size_ = 0;
  std::string directory_;  // Of the entry being written; known to exist.
  std::vector<char> block_ = std::vector<char>(kBlockSize);
};

}  // namespace

ZipResult ExtractZip(const std::string& archive, const std::string& directory,
                     const ZipOptions& options) {
  const unzFile zip = unzOpen64(archive.c_str());
  if (!zip) {
    Log::Warning("can not open downloaded zip file %s", archive);
    return ZipResult::CannotOpen;
  }
  Log::Info("start uncompressing");
  const ZipResult result = Extraction(zip, directory, options).Run();
  FileSystem::PurgeCache();
  if (result == ZipResult::Ok) Log::Info("end uncompressing");
  return result;
}

}  // namespace engine
