/*
 * Maps an id to a file name, and uses that name to fetch from or remove from the cache.
 */
#include "animation/CommonAniFiles.h"

#include "Common/Models/GameController.h"
#include "animation/AniFileResourceManager.h"

namespace {

// Worked out at each call, so City's name follows is_night() at that moment.
std::string CurrentName(AniFile file) {
  const bool night = file == AniFile::City && Game().is_night();
  return GetAniFileName(file) + (night ? "_night" : "");
}

}  // namespace

AniFileData* GetAniFile(AniFile file) {
  auto* cache = AniFileResourceManager::Get();
  const std::string name = CurrentName(file);
  return cache && !name.empty() ? cache->GetAnifileData(name) : nullptr;
}

void DelAniFile(AniFile file) {
  if (auto* cache = AniFileResourceManager::Get()) cache->RemoveAniFileData(CurrentName(file));
}
