// Fetches the archives of a resource update and unpacks them into the writable directory, on a
// thread of its own. Each finished archive is noted in the settings, so a broken run can be
// resumed.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Common/Util/Singleton.h"
#include "Update/UrlFileInfo.h"

// How far a run has got.
struct STORE_FILE_INFO {
  std::string name;  // Of the archive that was transferred last.
  int file_count = 0;
  int number = 0;  // Of that archive, from 1.
  double total_bytes = 0;
  double received_bytes = 0;  // Of whole archives, those of an earlier run included.
};

// Why a run failed, as far as the player can do something about it.
enum class DownloadFailure {
  Other,   // The network, the server, or a damaged or refused archive.
  NoRoom,  // The disk is full, or too full for an archive.
};

// All are called on the download thread, and any may be empty.
struct DownloadCallbacks {
  std::function<void(const STORE_FILE_INFO&)> sizes_known{};
  // The bytes of the archive that is being fetched; the total is 0 until it is known.
  std::function<void(double total, double received)> progress{};
  std::function<void(const STORE_FILE_INFO&)> file_done{};
  std::function<void()> unpack_start{};
  std::function<void()> unpack_end{};
  // A run ends in one of these two, unless it is cancelled. A complete run has stored the update's
  // version and forgotten its finished archives.
  std::function<void()> complete{};
  std::function<void(DownloadFailure)> failed{};
};

// Needs the client settings and the writable directory, and no screen. Driven from one thread.
class FileStorer : public Sv::Singleton<FileStorer> {
 public:
  // A transfer that stays below this speed for the low-speed time fails its archive, as a broken
  // connection does. A real phone connection, even a poor one, is many times faster; a host that
  // trickles a byte or two a second would otherwise hold an archive for the hour it may take.
  static constexpr long kLowestBytesPerSecond = 4 * 1024;
  static constexpr std::chrono::seconds kDefaultLowSpeedTime{30};
  // Safe on any thread; a run reads it for each transfer.
  static void SetLowSpeedTime(std::chrono::seconds time);
  static std::chrono::seconds GetLowSpeedTime();

  // For the runs that start from now on.
  void SetCallbacks(DownloadCallbacks callbacks);

  // Starts a run and returns at once. One that is still going is cancelled first. A broken run is
  // resumed only by one for the same resource `version`, which a complete run stores.
  void SaveFileList(std::vector<URL_FILE_INFO> files, int version = 0);
  // Stops the run and waits for its thread: no callback comes afterwards.
  void Cancel();

 private:
  DownloadCallbacks callbacks_;
  std::jthread thread_;
};
