#include "Update/FileStorer.h"

#include <utility>

#include "Update/DownloadRun.h"
#include "engine/platform/Log.h"

void FileStorer::SetCallbacks(DownloadCallbacks callbacks) { callbacks_ = std::move(callbacks); }

void FileStorer::SaveFileList(std::vector<URL_FILE_INFO> files, int version) {
  Cancel();
  engine::Log::Info("Create Update Thread");
  thread_ = std::jthread(
      [files = std::move(files), callbacks = callbacks_, version](std::stop_token stop) {
        DownloadRun(callbacks, std::move(stop), version).SaveFileList_Thread(files);
      });
}

void FileStorer::Cancel() { thread_ = {}; }
