// The lookup behind every visible text, by key and category. The search paths choose the language;
// a category's table is read on first use. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The categories. Upper-case spellings work too ("Skill" for skill); any other name is general.
namespace text_table {
inline constexpr std::string_view kGeneral = "";
inline constexpr std::string_view kBase = "base";
inline constexpr std::string_view kSkill = "skill";
inline constexpr std::string_view kCity = "city";
inline constexpr std::string_view kPub = "pub";
inline constexpr std::string_view kTip = "tip";
inline constexpr std::string_view kFriend = "friend";
inline constexpr std::string_view kLegion = "legion";
inline constexpr std::string_view kConquest = "conquest";
inline constexpr std::string_view kSmithy = "smithy";
inline constexpr std::string_view kChaos = "chaos";
inline constexpr std::string_view kToken = "token";
inline constexpr std::string_view kWorldBoss = "worldboss";
inline constexpr std::string_view kVip = "vip";
inline constexpr std::string_view kWiki = "wiki";
inline constexpr std::string_view kPack = "pack";
inline constexpr std::string_view kArena = "arena";
inline constexpr std::string_view kGoblin = "goblin";
inline constexpr std::string_view kTrading = "trading";
}  // namespace text_table

// The text of the key. A missing key is a defect: it is logged, and shown in place of its text.
std::string XeLocalizedString(std::string_view key,
                              std::string_view category = text_table::kGeneral);

// The quiet lookup, for keys that need not exist, such as those made from server text.
std::optional<std::string> FindLocalizedString(std::string_view key,
                                               std::string_view category = text_table::kGeneral);

// Every table is read again at its next lookup.
void ClearLocalizedStringTables();
