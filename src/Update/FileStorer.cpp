/*
 * Runs each download on its own thread with copies of the file list and the callbacks, so a later
 * SetCallbacks does not reach a run that is under way.
 */
#include "Update/FileStorer.h"

#include <atomic>
#include <utility>

#include "Update/DownloadRun.h"
#include "engine/platform/Log.h"

namespace {

std::atomic<std::chrono::seconds> g_low_speed_time = FileStorer::kDefaultLowSpeedTime;

}  // namespace

void FileStorer::SetLowSpeedTime(std::chrono::seconds time) { g_low_speed_time = time; }

std::chrono::seconds FileStorer::GetLowSpeedTime() { return g_low_speed_time; }

void FileStorer::SetCallbacks(DownloadCallbacks callbacks) { callbacks_ = std::move(callbacks); }

void FileStorer::SaveFileList(std::vector<URL_FILE_INFO> files, int version) {
  Cancel();
  engine::Log::Debug("Create Update Thread");
  thread_ = std::jthread(
      [files = std::move(files), callbacks = callbacks_, version](std::stop_token stop) {
        DownloadRun(callbacks, std::move(stop), version).SaveFileList_Thread(files);
      });
}

// Assigning an empty jthread requests a stop and joins the old thread before it returns.
void FileStorer::Cancel() { thread_ = {}; }
