/*
 * Finds a text in two steps: the category name becomes an index into kCategories, and the same
 * index picks the parsed table in g_tables. A table that is still empty is read through
 * SvPathGetter, so the roots at that moment fix its language until the tables are cleared. Each
 * text found is also noted in g_looked_up, which leads from a text back to its key and category.
 * No lock guards this state.
 */
#include "Common/Settings/XeLocalizedString.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "Common/Settings/LocalizedTextFile.h"
#include "Common/Settings/LookedUpTexts.h"
#include "Common/Settings/SvPathGetter.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace {

struct Category {
  std::string_view name;
  std::string_view other_name;
  std::string_view file_prefix;
};

// The first one also serves every name that is not listed.
constexpr Category kCategories[] = {
    {text_table::kGeneral, "", "Table/Text/Localized_"},
    {text_table::kBase, "BASE", "Table/Text/Localized_base_"},
    {text_table::kSkill, "Skill", "Table/Text/Localized_skill_"},
    {text_table::kCity, "CITY", "Table/Text/Localized_city_"},
    {text_table::kPub, "PUB", "Table/Text/Localized_pub_"},
    {text_table::kTip, "TIP", "Table/Text/Localized_tip_"},
    {text_table::kFriend, "FRIEND", "Table/Text/Localized_friend_"},
    {text_table::kLegion, "LEGION", "Table/Text/Localized_legion_"},
    {text_table::kConquest, "CONQUEST", "Table/Text/Localized_conquest_"},
    {text_table::kSmithy, "SMITHY", "Table/Text/Localized_smithy_"},
    {text_table::kChaos, "CHAOS", "Table/Text/Localized_chaos_"},
    {text_table::kToken, "TOKEN", "Table/Text/Localized_token_"},
    {text_table::kWorldBoss, "WORLDBOSS", "Table/Text/Localized_worldboss_"},
    {text_table::kVip, "VIP", "Table/Text/Localized_vip_"},
    {text_table::kWiki, "WIKI", "Table/Text/Localized_wiki_"},
    {text_table::kPack, "PACK", "Table/Text/Localized_global_pack_"},
    {text_table::kArena, "ARENA", "Table/Text/Localized_arena_"},
    {text_table::kGoblin, "GOBLIN", "Table/Text/Localized_goblin_"},
    {text_table::kTrading, "TRADING", "Table/Text/Localized_trading_"},
};
static_assert(std::size(kCategories) == 19);

// The same in every language: the folder tells them apart.
constexpr char kFileSuffix[] = "kr.dst";

std::array<LocalizedTexts, std::size(kCategories)> g_tables;
std::unordered_map<std::string, LocalizedSource> g_looked_up;

// Only the two listed spellings match: "skill" and "Skill" give the skill table, but "SKILL" falls
// to index 0, the general one.
std::size_t IndexOf(std::string_view name) {
  const auto* found = std::ranges::find_if(kCategories, [name](const Category& category) {
    return name == category.name || name == category.other_name;
  });
  return found != std::end(kCategories) ? found - kCategories : 0;
}

void LoadLocalizedStringTable(std::size_t index) {
  const SvPathGetter* paths = SvPathGetter::Get();
  // Without a path getter, or when the read fails, the table stays empty and the next lookup tries
  // again.
  if (!paths) return;
  const std::string name = std::string(kCategories[index].file_prefix) + kFileSuffix;
  const std::optional<std::string> bytes = engine::FileSystem::Read(paths->GetFullPath(name));
  if (bytes) g_tables[index] = ParseLocalizedTexts(*bytes);
}

}  // namespace

std::optional<std::string> FindLocalizedString(std::string_view key, std::string_view category) {
  const std::size_t index = IndexOf(category);
  // This must stay a reference: the load below fills g_tables[index], and the search then sees the
  // new entries.
  const LocalizedTexts& table = g_tables[index];
  // An empty table is tried again, because its file may have been downloaded since.
  if (table.empty()) LoadLocalizedStringTable(index);
  const auto found = table.find(key);
  if (found == table.end()) return std::nullopt;
  // The first source is kept: when two keys have the same text, the text leads back to the key
  // that was looked up first.
  g_looked_up.try_emplace(found->second, LocalizedSource{found->first, kCategories[index].name});
  return found->second;
}

// An empty key gives an empty text without a log entry. A key missing from its category is not
// searched for in the general table.
std::string XeLocalizedString(std::string_view key, std::string_view category) {
  if (key.empty()) return {};
  if (std::optional<std::string> text = FindLocalizedString(key, category)) return *std::move(text);
  engine::Log::Error("Missing text \"%s\" in %s%s", key, kCategories[IndexOf(category)].file_prefix,
                     kFileSuffix);
  return std::string(key);
}

void ClearLocalizedStringTables() {
  g_tables = {};
  g_looked_up.clear();
}

const std::unordered_map<std::string, LocalizedSource>& LookedUpTexts() { return g_looked_up; }
