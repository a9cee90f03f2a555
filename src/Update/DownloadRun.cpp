#include "Update/DownloadRun.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include "Common/Settings/ProfileFiles.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/ListConverters.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZipExtractor.h"

namespace {

using engine::FileSystem;
using engine::Log;

constexpr long kTimeoutSeconds = 3600;
constexpr long kReceiveBufferBytes = 256 * 1024;

template <class Callback, class... Args>
void Tell(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

// Where a transfer writes, and why it could not.
struct Sink {
  engine::FileDescriptor& file;
  int error = 0;
};

// A short count makes libcurl abort the transfer.
size_t WriteBlock(char* bytes, size_t /*one*/, size_t count, Sink* sink) {
  if (sink->file.Write({bytes, count})) return count;
  sink->error = errno;
  return 0;
}

int ReportProgress(const DownloadCallbacks* callbacks, curl_off_t total, curl_off_t received,
                   curl_off_t /*to_send*/, curl_off_t /*sent*/) {
  Tell(callbacks->progress, static_cast<double>(total), static_cast<double>(received));
  return 0;
}

// The file of this name is overwritten, and deleted once it is unpacked.
bool HasUsableName(const URL_FILE_INFO& file) {
  if (file.HasUsableName()) return true;
  Log::Warning("refused archive %s", file.address);
  return false;
}

}  // namespace

DownloadRun::DownloadRun(const DownloadCallbacks& callbacks, std::stop_token stop, int version)
    : callbacks_(callbacks),
      stop_(std::move(stop)),
      storage_path_(FileSystem::GetWritablePath()),
      version_(version),
      version_mark_(std::to_string(version) + "/"),
      receipts_(storage_path_ + profile_files::kInstalledArchives + "/" + version_mark_) {
  UpdatedFileDataConverter list;
  list.SetConvertData(SvClientUserDataManager::Get()->Snapshot().file_updated_list);
  // An archive of the same name in another version may hold other files; names without a version
  // come from a client that did not note it.
  for (std::string& entry : list.GetData()) {
    if (entry.starts_with(version_mark_)) finished_.push_back(entry.substr(version_mark_.size()));
  }
  _ReadReceipts();
}

// The list goes with the settings when they are damaged, and with them the version, which the next
// run learns from the server again; the receipts on the disk make the list good.
void DownloadRun::_ReadReceipts() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::path(receipts_).parent_path();
  for (const fs::directory_entry& version : fs::directory_iterator(folder.parent_path(), error)) {
    if (version.path() != folder) fs::remove_all(version.path(), error);
  }
  for (const fs::directory_entry& receipt : fs::directory_iterator(folder, error)) {
    const std::string name = receipt.path().filename();
    if (std::ranges::count(finished_, name) > 0) continue;
    Log::Warning("%s is installed, as its receipt shows, but not in the list of finished archives",
                 name);
    finished_.push_back(name);
  }
}

void DownloadRun::SaveFileList_Thread(std::span<const URL_FILE_INFO> files) {
  const bool complete = std::ranges::all_of(files, HasUsableName) && _SaveAll(files) &&
                        !stop_.stop_requested() && _Commit();
  if (stop_.stop_requested()) return;
  if (complete) {
    Tell(callbacks_.complete);
  } else {
    Tell(callbacks_.failed, failure_);
  }
}

// The update becomes whole in the one save that stores its version and forgets its finished
// archives. The receipts go first, so that a new update of the same version (the settings'
// download again) fetches everything; until that save the list still names every archive. A kill
// anywhere here therefore leaves the update whole, or every archive noted as installed, and the
// next start then only asks their sizes.
bool DownloadRun::_Commit() {
  std::error_code ignored;
  std::filesystem::remove_all(storage_path_ + profile_files::kInstalledArchives, ignored);
  return SvClientUserDataManager::Get()->Change([this](SvClientUserData& data) {
    data.resource_version = version_;
    data.file_updated_list.clear();
  });
}

bool DownloadRun::_SaveAll(std::span<const URL_FILE_INFO> files) {
  record_.file_count = static_cast<int>(files.size());
  for (const URL_FILE_INFO& file : files) {
    record_.total_bytes += _CheckFileSize(file.address).value_or(0);
  }
  Tell(callbacks_.sizes_known, record_);
  return std::ranges::all_of(files, [this](const URL_FILE_INFO& file) { return _SaveFile(file); });
}

bool DownloadRun::_SaveFile(const URL_FILE_INFO& file) {
  if (stop_.stop_requested()) return false;
  const std::string path = storage_path_ + file.name;
  const bool done_before = std::ranges::count(finished_, file.name) > 0;
  const std::optional<double> size =
      done_before ? _CheckFileSize(file.address) : _Fetch(file.address, path);

  record_.received_bytes += size.value_or(0);
  record_.name = file.name;
  ++record_.number;
  Tell(callbacks_.file_done, record_);
  if (done_before) return size.has_value();

  const bool unpacked = size && _UnCompress(path);
  FileSystem::Remove(path);
  if (unpacked) _MarkFinished(file.name);
  return unpacked;
}

void DownloadRun::_MarkFinished(const std::string& name) {
  // A receipt that is lost costs no more than a download.
  std::ignore = FileSystem::WriteAtomically(receipts_ + name, "");
  finished_.push_back(name);
  std::vector<std::string> entries;
  for (const std::string& finished : finished_) entries.push_back(version_mark_ + finished);
  UpdatedFileDataConverter list;
  list.AddConvert(std::move(entries));
  SvClientUserDataManager::Get()->Change(
      [&](SvClientUserData& data) { data.file_updated_list = list.GetConvertData(); });
}

void DownloadRun::_PrepareTransfer(const std::string& address) {
  curl_.Reset();
  curl_.Set(CURLOPT_URL, address.c_str());
  curl_.Set(CURLOPT_TIMEOUT, kTimeoutSeconds);
  // A host that goes silent or trickles fails the archive as a broken connection does, long before
  // the hour, and the next run resumes at it.
  curl_.Set(CURLOPT_LOW_SPEED_LIMIT, FileStorer::kLowestBytesPerSecond);
  curl_.Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(FileStorer::GetLowSpeedTime().count()));
}

double DownloadRun::_ContentLength() const { return curl_.GetContentLength(); }

std::optional<double> DownloadRun::_CheckFileSize(const std::string& address) {
  _PrepareTransfer(address);
  curl_.Set(CURLOPT_NOBODY, 1L);
  curl_.Set(CURLOPT_FILETIME, 1L);
  if (curl_.Perform(stop_) != CURLE_OK) return std::nullopt;
  // A host that refuses size requests must not keep an update from being resumed.
  return curl_.HasSuccessStatus() ? _ContentLength() : 0;
}

std::optional<double> DownloadRun::_Fetch(const std::string& address, const std::string& path) {
  engine::FileDescriptor file(::open(path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                                     static_cast<mode_t>(engine::FileMode::Shared)));
  if (!file) {
    _NoteWriteError(errno);
    Log::Warning("can not open destination file %s", path);
    return std::nullopt;
  }
  Sink sink{.file = file};
  _PrepareTransfer(address);
  curl_.Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_.Set(CURLOPT_WRITEFUNCTION, &WriteBlock);
  curl_.Set(CURLOPT_WRITEDATA, &sink);
  curl_.Set(CURLOPT_NOPROGRESS, 0L);
  curl_.Set(CURLOPT_XFERINFOFUNCTION, &ReportProgress);
  curl_.Set(CURLOPT_XFERINFODATA, &callbacks_);

  CURLcode result = curl_.Perform(stop_);
  if (result == CURLE_OK && !curl_.HasSuccessStatus()) result = CURLE_HTTP_RETURNED_ERROR;
  if (result == CURLE_OK && !file.Close()) {
    sink.error = errno;
    result = CURLE_WRITE_ERROR;
  }
  if (result == CURLE_WRITE_ERROR) _NoteWriteError(sink.error);
  if (result != CURLE_OK) {
    Log::Warning("Try download - %s          / startDownload faile%d", address,
                 static_cast<int>(result));
    // The code is one for an untrusted certificate and for one of another host.
    Log::Warning("%s", curl_.GetErrorText(result));
    return std::nullopt;
  }
  Log::Debug("Try download - %s           /startDownload OK", address);
  return _ContentLength();
}

bool DownloadRun::_UnCompress(const std::string& path) {
  Tell(callbacks_.unpack_start);
  const engine::ZipResult result =
      engine::ExtractZip(path, storage_path_, {.stop = stop_, .accept = [](std::string_view name) {
                                                 return !profile_files::Covers(name);
                                               }});
  Tell(callbacks_.unpack_end);
  if (result == engine::ZipResult::NoRoom) failure_ = DownloadFailure::NoRoom;
  return result == engine::ZipResult::Ok;
}

void DownloadRun::_NoteWriteError(int error) {
  if (engine::IsOutOfRoom(error)) failure_ = DownloadFailure::NoRoom;
}
