/*
 * Keeps the live settings record in data_ and saves it, with a last good copy to fall back on.
 * Construction loads the file, or starts a new record from repaired defaults. Changes edit the
 * record under mutex_ and save it either at once or on another thread. Loading, and saving on
 * request, first wait for the background saves, before taking the mutex that those need.
 */
#include "Common/Settings/SvClientUserDataManager.h"

#include <chrono>
#include <utility>

#include "Common/Settings/ProfileFiles.h"
#include "Common/Settings/SvLocalizationManager.h"
#include "engine/platform/FileSystem.h"

namespace {

// Returns whether anything had to be changed.
bool Repair(SvClientUserData& data) {
  bool repaired = false;
  if (GetCOUNTRY_CODEStringIdConv().String2Int(data.country_code) == StringIdTable::kNotFound) {
    data.country_code = COUNTRY_CODE2String(SvLocalizationManager::GetDeviceCountryCode());
    repaired = true;
  }
  if (data.info_version < 0) {
    data.info_version = 0;
    repaired = true;
  }
  return repaired;
}

}  // namespace

SvClientUserDataManager::SvClientUserDataManager(const CreatedCallback& on_created)
    : file_(engine::FileSystem::GetWritablePath() + profile_files::kClientData,
            engine::FileSystem::GetWritablePath() + profile_files::kClientDataLastGood) {
  Init(on_created);
}

void SvClientUserDataManager::Init(const CreatedCallback& on_created) {
  if (LoadClientData()) return;
  data_.use_user_step = true;
  if (on_created) on_created(data_.country_code);
  _SaveInBackground();  // The defaults are read at the next launch, not before the first picture.
}

SvClientUserData SvClientUserDataManager::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return data_;
}

bool SvClientUserDataManager::Change(const std::function<void(SvClientUserData&)>& edit) {
  const std::lock_guard lock(mutex_);
  edit(data_);
  return _SaveLocked();
}

void SvClientUserDataManager::ChangeInBackground(
    const std::function<void(SvClientUserData&)>& edit) {
  {
    const std::lock_guard lock(mutex_);
    edit(data_);
  }
  _SaveInBackground();
}

void SvClientUserDataManager::_SaveInBackground() {
  // Only finished saves are dropped: the destructor of a future from std::async waits for its
  // task, so erasing a running one would stall the caller on the disk.
  std::erase_if(background_saves_, [](const std::future<void>& save) {
    return save.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // Encodes what data_ holds when its turn comes, so saves that overtake each other still leave
  // the newest record.
  background_saves_.push_back(std::async(std::launch::async, [this] {
    const std::lock_guard lock(mutex_);
    _SaveLocked();
  }));
}

void SvClientUserDataManager::_AwaitBackgroundSaves() {
  for (std::future<void>& save : std::exchange(background_saves_, {})) save.wait();
}

bool SvClientUserDataManager::LoadClientData() {
  // Before the lock: the pending saves take the mutex too, so waiting while holding it would never
  // end.
  _AwaitBackgroundSaves();
  const std::lock_guard lock(mutex_);
  std::optional<DecodedClientUserData> decoded = file_.Read(&DecodeClientUserData);
  data_ = decoded ? std::move(decoded->data) : SvClientUserData{};
  // Repairs fresh defaults too, so that Init hands on_created a known country.
  const bool repaired = Repair(data_);
  if (!decoded) return false;
  // Writes mended or newly added values back, so that the next load can find the file whole.
  if (repaired || !decoded->complete) _SaveLocked();
  return true;
}

bool SvClientUserDataManager::SaveClientData() {
  _AwaitBackgroundSaves();
  const std::lock_guard lock(mutex_);
  return _SaveLocked();
}

bool SvClientUserDataManager::_SaveLocked() const {
  // A failure is the disk's, not the program's: the file has said why, and the game goes on with
  // the settings that it has in memory.
  return file_.Write(EncodeClientUserData(data_));
}

COUNTRY_CODE::Enum GetCountryCode() {
  const SvClientUserDataManager* settings = SvClientUserDataManager::Get();
  if (!settings) return SvLocalizationManager::GetDeviceCountryCode();
  return String2COUNTRY_CODESafe(settings->data().country_code, COUNTRY_CODE::EN);
}
