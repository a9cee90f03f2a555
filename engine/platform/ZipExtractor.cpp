#include "engine/platform/ZipExtractor.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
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

bool IsUnpackingFolder(std::string_view name) {
  return name.substr(0, name.find('/')) == kUnpackingFolder;
}

class Extraction {
 public:
  Extraction(unzFile zip, const std::string& directory, const ZipOptions& options)
      : zip_(zip),
        root_(directory.ends_with('/') ? directory : directory + '/'),
        unpacking_(root_ + std::string(kUnpackingFolder) + '/'),
        options_(options) {}
  Extraction(const Extraction&) = delete;
  Extraction& operator=(const Extraction&) = delete;
  ~Extraction() {
    unzClose(zip_);
    ClearUnpackingFolder();
  }

  ZipResult Run() {
    if (const ZipResult listed = ListEntries(); listed != ZipResult::Ok) return listed;
    if (const ZipResult fits = CheckSize(); fits != ZipResult::Ok) return fits;
    // What a killed process left there is of no use: it never counted as unpacked.
    if (!ClearUnpackingFolder()) return CannotWrite(unpacking_, 0);
    if (const ZipResult unpacked = Unpack(); unpacked != ZipResult::Ok) return unpacked;
    if (const ZipResult flushed = Flush(); flushed != ZipResult::Ok) return flushed;
    return Install();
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
    if (!FileSystem::IsContainedName(name) || IsUnpackingFolder(entry.name) ||
        (options_.accept && !options_.accept(entry.name))) {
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

  bool ClearUnpackingFolder() const {
    std::error_code error;
    // Without the closing slash, which would not name a file that an older client left there.
    std::filesystem::remove_all(std::string_view(unpacking_).substr(0, unpacking_.size() - 1),
                                error);
    return !error;
  }

  // Into the unpacking folder. A later entry of the same name replaces an earlier one.
  ZipResult Unpack() {
    uint64_t done = 0;
    for (const Entry& entry : entries_) {
      if (options_.stop.stop_requested()) return ZipResult::Cancelled;
      if (const ZipResult result = Extract(entry); result != ZipResult::Ok) return result;
      done += entry.size;
      if (options_.progress) options_.progress(done, total_size_);
    }
    return ZipResult::Ok;
  }

  ZipResult Extract(const Entry& entry) {
    if (entry.name.ends_with('/') || entry.name == ".") return ZipResult::Ok;
    const std::string path = unpacking_ + entry.name;
    if (const int error = EnsureDirectory(FileSystem::DirectoryOf(path)); error != 0) {
      return Unwritable(error);
    }
    if (unzGoToFilePos64(zip_, &entry.position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
      return Damaged("can not open file %s", entry.name);
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                               static_cast<mode_t>(FileMode::Shared)));
    if (!file) return CannotWrite(path, errno);
    const ZipResult result = Copy(entry, file);
    if (result != ZipResult::Ok) return result;
    // The disk starts on it now, while the next ones are unpacked, so that the flush finds little
    // left to do.
    ::sync_file_range(file.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    if (!file.Close()) return CannotWrite(path, errno);
    files_.insert(entry.name);
    return ZipResult::Ok;
  }

  ZipResult Copy(const Entry& entry, const FileDescriptor& file) {
    uint64_t copied = 0;
    int status = 0;
    while ((status = unzReadCurrentFile(zip_, block_.data(), kBlockSize)) > 0) {
      if (options_.stop.stop_requested()) return ZipResult::Cancelled;
      const auto count = static_cast<size_t>(status);
      if (!file.Write({block_.data(), count})) return CannotWrite(root_ + entry.name, errno);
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

  // The archive's own files and nothing else: a flush of the whole file system would wait for
  // whatever other programs have written.
  ZipResult Flush() const {
    for (const std::string& name : files_) {
      const std::string path = unpacking_ + name;
      const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
      if (!file || ::fdatasync(file.Get()) != 0) return CannotWrite(path, errno);
    }
    return ZipResult::Ok;
  }

  // Every folder is made, and every place checked, before the first file moves; then the moves,
  // which cannot run out of room, and the folders that they changed are flushed.
  ZipResult Install() {
    std::set<std::string> folders = {root_};
    for (const Entry& entry : entries_) {
      const std::string path = root_ + entry.name;
      const std::string folder = entry.name.ends_with('/') ? path : FileSystem::DirectoryOf(path);
      if (const int error = EnsureDirectory(folder); error != 0) return Unwritable(error);
      // And those above it, which may have been made for it.
      for (std::string above = folder; above.size() > root_.size();
           above = FileSystem::DirectoryOf(above.substr(0, above.size() - 1))) {
        folders.insert(above);
      }
    }
    for (const std::string& name : files_) {
      struct stat info{};
      if (::lstat((root_ + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return CannotWrite(root_ + name, EISDIR);
      }
    }
    for (const std::string& name : files_) {
      if (::rename((unpacking_ + name).c_str(), (root_ + name).c_str()) != 0) {
        return CannotWrite(root_ + name, errno);
      }
    }
    for (const std::string& folder : folders) {
      const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!directory || ::fsync(directory.Get()) != 0) return CannotWrite(folder, errno);
    }
    return ZipResult::Ok;
  }

  // The errno of the failure, or 0.
  int EnsureDirectory(std::string directory) {
    if (directory != directory_) {
      std::error_code error, ignored;
      std::filesystem::create_directories(directory, error);
      if (!std::filesystem::is_directory(directory, ignored)) {
        Log::Warning("can not create directory %s", directory);
        return error ? error.value() : ENOTDIR;
      }
    }
    directory_ = std::move(directory);
    return 0;
  }

  template <class... Args>
  static ZipResult Damaged(std::string_view format, const Args&... args) {
    Log::Warning(format, args...);
    return ZipResult::Damaged;
  }

  // `error` is the errno of the call that failed, or 0.
  static ZipResult CannotWrite(const std::string& path, int error) {
    Log::Warning("can not open destination file %s", path);
    return Unwritable(error);
  }

  static ZipResult Unwritable(int error) {
    return IsOutOfRoom(error) ? ZipResult::NoRoom : ZipResult::CannotWrite;
  }

  unzFile zip_;
  std::string root_;
  std::string unpacking_;
  const ZipOptions& options_;
  std::vector<Entry> entries_;
  uint64_t total_size_ = 0;
  std::set<std::string> files_;  // Unpacked, by their names.
  std::string directory_;        // The last one made; known to exist.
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
  Log::Debug("start uncompressing");
  const ZipResult result = Extraction(zip, directory, options).Run();
  FileSystem::PurgeCache();
  if (result == ZipResult::Ok) Log::Debug("end uncompressing");
  return result;
}

}  // namespace engine
