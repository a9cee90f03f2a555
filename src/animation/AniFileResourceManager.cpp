/*
 * Keeps one counted reference to each loaded file, under its name. Requests by AniFile are turned
 * into a name through the table and then take the same path as requests by name. The pointers
 * handed out are borrowed: removal, Clear or a reset drops the manager's reference, and only
 * holders of their own RefPtr keep the old object.
 */
#include "animation/AniFileResourceManager.h"

#include <array>
#include <vector>

#include "engine/platform/Log.h"

namespace {

// In the order of AniFile.
constexpr std::array<std::string_view, 13> s_AniFileName{
    "Common/Window_Common",   "Common/Window_Language", "Common/city",
    "Common/Menu_Common",     "Common/Menu_Language",   "Common/Card_Common",
    "Common/Big_Card_Eft",    "Common/reward_popup",    "Common/Legion_Common",
    "Common/Legion_Language", "Common/City_Common",     "Common/City_Language",
    "Common/world_Language",
};

}  // namespace

std::string GetAniFileName(AniFile file) {
  // A negative value becomes a huge index, so the one comparison below covers both ends.
  const auto index = static_cast<size_t>(file);
  return std::string(index < s_AniFileName.size() ? s_AniFileName[index] : "");
}

AniFileResourceManager::~AniFileResourceManager() { Clear(); }

AniFileData* AniFileResourceManager::GetAnifileData(AniFile file) {
  const std::string name = GetAniFileName(file);
  // An unknown value ends here quietly, before the assert in AddAniFileData.
  return name.empty() ? nullptr : GetAnifileData(name);
}

AniFileData* AniFileResourceManager::AddAniFileData(std::string_view name) {
  if (const auto cached = files_.find(name); cached != files_.end()) return cached->second;
  const engine::RefPtr<AniFileData> file = AniFileData::AniLoad(name);
  ENGINE_ASSERT(file, "Cant create AnifileData! " + std::string(name));
  // A failed load is not remembered, so the next request tries the disk again.
  if (file) files_.emplace(name, file);
  return file.get();
}

void AniFileResourceManager::RemoveAniFileData(std::string_view name) {
  const auto cached = files_.find(name);
  if (cached == files_.end()) return;
  cached->second->UncacheSheets();  // A widget may keep the file alive a little longer.
  files_.erase(cached);
}

void AniFileResourceManager::Clear() {
  for (const auto& [name, file] : files_) file->UncacheSheets();
  files_.clear();
}

void AniFileResourceManager::ResetAnifiles() {
  // The names are copied because Clear empties the map. A file that cannot be read again drops out
  // of the cache.
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) names.push_back(name);
  Clear();  // All first: files share sheets, and none may come back from the texture cache.
  for (const std::string& name : names) AddAniFileData(name);
}

void AniFileResourceManager::AutoReset() {
  // The flag is cleared first, and several requests lead to a single reset.
  if (std::exchange(reset_pending_, false)) ResetAnifiles();
}
