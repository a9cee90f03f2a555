// The work of the download thread: one pass for the sizes, then one archive after the other.
// Names and contents come from the network, so neither may touch the player's own files.
#pragma once

#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "Update/FileStorer.h"
#include "engine/net/CurlHandle.h"

class DownloadRun {
 public:
  // The archives that an earlier run for the same resource `version` finished are not fetched
  // again. A run that completes stores the version.
  DownloadRun(const DownloadCallbacks& callbacks, std::stop_token stop, int version = 0);

  void SaveFileList_Thread(std::span<const URL_FILE_INFO> files);

 private:
  void _ReadReceipts();
  bool _SaveAll(std::span<const URL_FILE_INFO> files);
  bool _SaveFile(const URL_FILE_INFO& file);
  void _MarkFinished(const std::string& name);
  bool _Commit();

  // These two give the archive's size (0 when the server does not tell), or nothing on failure.
  std::optional<double> _CheckFileSize(const std::string& address);
  std::optional<double> _Fetch(const std::string& address, const std::string& path);
  void _PrepareTransfer(const std::string& address);
  double _ContentLength() const;

  bool _UnCompress(const std::string& path);
  void _NoteWriteError(int error);

  const DownloadCallbacks& callbacks_;
  const std::stop_token stop_;
  const std::string storage_path_;
  const int version_;
  engine::CurlHandle curl_;         // One for the run, so that its connection is used again.
  const std::string version_mark_;  // "12/": the finished archives are noted as "12/p1.zip".
  const std::string receipts_;      // The folder where each installed archive leaves an empty file.
  std::vector<std::string> finished_;
  STORE_FILE_INFO record_;
  DownloadFailure failure_ = DownloadFailure::Other;
};
