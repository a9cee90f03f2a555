// Owns the settings record: reads "data.cud" from the writable directory at launch, or its last
// good copy where it is damaged, and writes both back in full after every change.
#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Settings/SvClientUserData.h"
#include "Common/Util/NamedEnums.h"
#include "Common/Util/Singleton.h"
#include "engine/platform/GuardedFile.h"

class SvClientUserDataManager : public Sv::Singleton<SvClientUserDataManager> {
 public:
  // Told the country code when there was no usable file, for the analytics event of a new install.
  using CreatedCallback = std::function<void(const std::string& country_code)>;

  explicit SvClientUserDataManager(const CreatedCallback& on_created = {});

  // For the main thread. Other threads, and readers of what the download thread changes (the
  // resource version and the archive list), take a Snapshot.
  const SvClientUserData& data() const { return data_; }
  SvClientUserData Snapshot() const;

  // Edits the record and saves it, from any thread. When the save fails the edit stays in memory.
  //   settings->Change([](SvClientUserData& data) { data.simple_mode = true; });
  bool Change(const std::function<void(SvClientUserData&)>& edit);
  // The same, but the save is made on a thread of its own and this returns at once: for a save that
  // nothing waits for, such as a progress stamp. A failed save is reported as Change reports it.
  // Main thread only.
  void ChangeInBackground(const std::function<void(SvClientUserData&)>& edit);

  // False when neither the file nor its copy parses; the record then holds the defaults. Main
  // thread only: it first waits for the saves in the background.
  bool LoadClientData();

  // False when the file could not be written; the old file is then intact. Main thread only: it
  // first waits for the saves in the background.
  bool SaveClientData();

 private:
  void Init(const CreatedCallback& on_created);
  bool _SaveLocked() const;
  void _SaveInBackground();
  void _AwaitBackgroundSaves();

  mutable std::mutex mutex_;
  SvClientUserData data_;
  engine::GuardedFile file_;
  // Each writes the record as it is when it runs, under the lock, so the last one leaves the
  // latest. Last, so that they end before the rest goes.
  std::vector<std::future<void>> background_saves_;
};

// The player's language; the device's while there are no settings.
COUNTRY_CODE::Enum GetCountryCode();
