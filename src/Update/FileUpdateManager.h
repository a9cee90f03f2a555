// Asks the game server whether the downloaded resources are current,
// and hands the archives that are missing to the downloader. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Common/Util/Singleton.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "Update/UrlFileInfo.h"

enum class VersionState { UpToDate = 0, ClientTooOld = 1, DownloadNeeded = 2, Unknown = 3 };

class FileUpdateManager : public Sv::Singleton<FileUpdateManager>, public CallbackTarget {
 public:
  static constexpr int kClientVersion = 1;

  // Creates the downloader too, when there is none.
  FileUpdateManager();

  void SetSuccessCallback(std::function<void()> callback) { on_success_ = std::move(callback); }
  void SetFailCallback(std::function<void()> callback) { on_fail_ = std::move(callback); }
  // Whether to ask for the small set of resources that a first install starts with.
  void set_light(bool light) { light_ = light; }

  // Starts the check, which ends in one of the callbacks.
  void NetVersion();
  VersionState version_state() const { return version_state_; }

  // Starts the download of what the last check listed.
  void SaveFiles();
  // Records that the server's resource version is installed.
  void ResetUserVersionData();

 private:
  void _SendPacket();
  void OnRecivePacket(const MsgPackageIndex2Response& reply);
  void OnFail_Transfer(const ResponseContainer& response);
  void OnReciveFail();
  void _CreateFileList(const std::vector<std::string>& addresses);
  void _UpdateVersionState();

  RequestLife life_;
  int server_client_version_ = 0;
  int server_resource_version_ = 0;
  VersionState version_state_ = VersionState::Unknown;
  std::vector<URL_FILE_INFO> files_;
  std::function<void()> on_success_;
  std::function<void()> on_fail_;
  bool light_ = false;
};
