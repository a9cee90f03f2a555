// The cache of loaded animation files, by name.
// A reset replaces every file, so a screen asks again instead of keeping one across scenes.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "animation/AniFileData.h"

// Empty for a value that is no AniFile.
std::string GetAniFileName(AniFile file);

class AniFileResourceManager : public Sv::Singleton<AniFileResourceManager> {
 public:
  ~AniFileResourceManager() override;

  // Loads the file on first use. Null, with an error in the log, when it cannot be read.
  AniFileData* GetAnifileData(std::string_view name) { return AddAniFileData(name); }
  AniFileData* GetAnifileData(AniFile file);
  AniFileData* AddAniFileData(std::string_view name);
  void RemoveAniFileData(std::string_view name);
  void Clear();

  // Reads every cached file again, after an update or a change of language.
  void ResetAnifiles();
  // Asks the next loading screen, through AutoReset, to do so.
  void RequestReset() { reset_pending_ = true; }
  void AutoReset();

 private:
  std::map<std::string, engine::RefPtr<AniFileData>, std::less<>> files_;
  bool reset_pending_ = false;
};
