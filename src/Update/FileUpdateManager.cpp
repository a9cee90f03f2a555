/*
 * Tells the server which resources are installed, turns the reply into a version state and a list
 * of archives, and passes that list to the downloader on request. SaveFiles and
 * ResetUserVersionData work with the last accepted reply, so NetVersion has to be answered before
 * either is called.
 */
#include "Update/FileUpdateManager.h"

#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/SvNetAPI.h"
#include "Update/FileStorer.h"
#include "engine/platform/Device.h"
#include "messages/PackageMessages.h"

namespace {

int InstalledVersion() { return SvClientUserDataManager::Get()->Snapshot().resource_version; }

}  // namespace

FileUpdateManager::FileUpdateManager() { FileStorer::CreateInstance(); }

void FileUpdateManager::NetVersion() {
  // Emptied before the request, so that after a failed check SaveFiles has no archives left from
  // an earlier one.
  files_.clear();
  _SendPacket();
}

void FileUpdateManager::_SendPacket() {
  SvNetAPI::Create().package_index2(
      {.client_version = kClientVersion,
       .resource_version = InstalledVersion(),
       .type_resource = light_ ? "light" : "default"},
      life_.Await(this, &FileUpdateManager::OnRecivePacket, &FileUpdateManager::OnReciveFail,
                  &FileUpdateManager::OnFail_Transfer));
}

void FileUpdateManager::OnRecivePacket(const MsgPackageIndex2Response& reply) {
  // A reply that names no version would pass for "up to date", even with nothing downloaded.
  const auto& named = reply.is_set;
  if (!named.client_version && !named.resource_version) return OnReciveFail();
  server_client_version_ = reply.client_version;
  server_resource_version_ = reply.resource_version;
  _CreateFileList(reply.resource_urls);
  // The list and the state are in place before the callback runs, since it may read the state or
  // start the download.
  _UpdateVersionState();
  if (const auto callback = on_success_) callback();  // A copy: it may replace itself.
}

void FileUpdateManager::OnFail_Transfer(const ResponseContainer& /*response*/) { OnReciveFail(); }

// A refusal, a failed transfer or a reply without versions.
void FileUpdateManager::OnReciveFail() {
  engine::Device::ShowMessageBox("파일업데이트 실패", "알림");
  if (const auto callback = on_fail_) callback();
}

void FileUpdateManager::_CreateFileList(const std::vector<std::string>& addresses) {
  files_.clear();
  for (const std::string& address : addresses) files_.push_back(URL_FILE_INFO::At(address));
}

void FileUpdateManager::_UpdateVersionState() {
  // The client comes first: if the server names client 2 and this one is 1, the state is
  // ClientTooOld even when the resources are behind as well. Otherwise installed 5 against 7 needs
  // a download, and 7 against 5 counts as up to date.
  if (server_client_version_ > kClientVersion) {
    version_state_ = VersionState::ClientTooOld;
  } else if (InstalledVersion() < server_resource_version_) {
    version_state_ = VersionState::DownloadNeeded;
  } else {
    version_state_ = VersionState::UpToDate;
  }
}

void FileUpdateManager::SaveFiles() {
  FileStorer::Get()->SaveFileList(files_, server_resource_version_);
}

void FileUpdateManager::ResetUserVersionData() {
  SvClientUserDataManager::Get()->Change(
      [this](SvClientUserData& data) { data.resource_version = server_resource_version_; });
}
