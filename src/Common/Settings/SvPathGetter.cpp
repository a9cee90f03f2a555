/*
 * Resolves a relative resource name by trying an ordered list of root folders, where the first
 * root that has the file wins. _RegistPaths fills the list from the country code of the moment,
 * and GetFullPath walks it. FindFile puts extensions on a stem and tests each through the same
 * roots, and the icon and card builders rest on it. What they return is still relative, so it must
 * go through the roots again to be opened. A change of language or a fresh download folder counts
 * only after the roots are rebuilt.
 */
#include "Common/Settings/SvPathGetter.h"

#include <utility>

#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/StringUtil.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace {

using engine::FileSystem;
using SARVOTH::StringUtil::WithoutExtension;
using SARVOTH::StringUtil::WithoutFileName;

constexpr char kBuildTypeFolder[] = "BuildType/GLOBAL/";
constexpr char kGenericSkillIcon[] = "SkillIcon/SKILL9998.PNG";

constexpr std::pair<std::string_view, std::string_view> kMarkOfGrade[] = {
    {"RARE", "RAR"}, {"SPECIAL", "SPE"}, {"EPIC", "EPI"}, {"LEGEND", "LEG"}};
static_assert(std::size(kMarkOfGrade) == 4);

std::string LanguageFolder(COUNTRY_CODE::Enum country) {
  return StringFormat("Localization/%s/", COUNTRY_CODE2String(country));
}

// Turns the empty result of a search into the fallback picture, so the builders that end here
// never return an empty name.
std::string OrNotFound(std::string name) { return name.empty() ? kNotFoundImage : std::move(name); }

// Cards with "_EC_" in their id have no special art.
bool HasSpecialArt(std::string_view card, CardArtMarks marks) {
  return (marks.first || marks.second || marks.third) && card.find("_EC_") == card.npos;
}

// The match is exact and case-sensitive: "EPIC" gives "EPI", while "epic", an empty grade or an
// unlisted one gives "NOR".
std::string_view GradeMark(std::string_view grade) {
  for (const auto& [name, mark] : kMarkOfGrade) {
    if (name == grade) return mark;
  }
  return "NOR";
}

}  // namespace

SvPathGetter::SvPathGetter() { _RegistPaths(Roots::PackagedOnly); }

// The texts came through these roots, and must not be there at the next launch.
SvPathGetter::~SvPathGetter() { ClearLocalizedStringTables(); }

// Rebuilds the folders only. Text tables that are already loaded keep their old language until
// ClearLocalizedStringTables is called as well.
void SvPathGetter::ResetPaths() { _RegistPaths(Roots::All); }

// The flag is cleared as it is read, so several requests before a loading screen lead to one
// rebuild.
void SvPathGetter::AutoReset() {
  if (std::exchange(reset_pending_, false)) ResetPaths();
}

void SvPathGetter::_RegistPaths(Roots which) {
  const COUNTRY_CODE::Enum country = GetCountryCode();
  const std::string packaged = FileSystem::GetPackagedRoot();
  const std::string writable = FileSystem::GetWritablePath();

  std::vector<std::string> paths;
  if (which == Roots::All) {
    // The order is the priority. For FR the downloaded folders are build type, FR, EN, then the
    // plain writable root, so a file missing in French is found in English. The fallback works by
    // whole file, not by single text, and KR goes without it.
    paths = {writable + kBuildTypeFolder, writable + LanguageFolder(country)};
    if (country != COUNTRY_CODE::KR) paths.push_back(writable + LanguageFolder(COUNTRY_CODE::EN));
    paths.push_back(writable);
  }
  // Packaged folders come last, so that a downloaded file hides the packaged one of the same name.
  paths.push_back(packaged + kBuildTypeFolder);
  paths.push_back(packaged + LanguageFolder(country));
  FileSystem::SetSearchPaths(paths);

  // Read back, because the engine adds the packaged root.
  roots_.clear();
  for (const std::string& path : FileSystem::GetSearchPaths()) AddResourcePath(path);
  // This sets writable_path_, and also appends the writable root behind the packaged ones. With
  // PackagedOnly it is skipped, so a writable path from an earlier call would stay.
  if (which == Roots::All) AddWriteablePath(writable);
}

// Adds to this class's own list, at the lowest priority, and leaves the engine's search paths
// alone. An empty path is logged but not added.
void SvPathGetter::AddResourcePath(std::string_view path) {
  if (!path.empty()) roots_.emplace_back(WithoutFileName(path));
  engine::Log::Debug("AddResourcePath--------------%s", path);
}

void SvPathGetter::AddWriteablePath(std::string_view path) {
  if (!path.empty()) writable_path_ = roots_.emplace_back(WithoutFileName(path));
  engine::Log::Debug("AddWriteablePath--------------%s", path);
}

std::string SvPathGetter::GetFullPath(std::string_view name) const {
  // Checked before any root is joined, so that a refused name never reaches the disk.
  if (!FileSystem::IsContainedName(name)) return {};
  // The root is copied on purpose: append changes the string, and roots_ must stay as it is.
  for (std::string path : roots_) {
    if (FileSystem::Exists(path.append(name))) return path;
  }
  return {};
}

// The order of the extensions decides when several files exist. Both ".PNG" and ".png" are listed
// by many callers because they are different files on a case-sensitive file system.
std::string SvPathGetter::FindFile(std::string_view stem,
                                   std::initializer_list<std::string_view> extensions) const {
  for (const std::string_view extension : extensions) {
    std::string name = std::string(stem).append(extension);
    if (IsFile(name)) return name;
  }
  return {};
}

// Folder and name are joined as they are, so the folder must end in a slash: "Item/" and "A1" give
// "Item/A1.png".
std::string SvPathGetter::_FindIcon(std::string_view folder, std::string_view name,
                                    std::initializer_list<std::string_view> extensions) const {
  const std::string stem = std::string(folder).append(name);
  std::string found = FindFile(stem, extensions);
  // A warning, because the server names these and may be ahead of the resources.
  if (found.empty()) engine::Log::Warning("NotFound %s", stem);
  return OrNotFound(std::move(found));
}

std::string SvPathGetter::_FindPicture(std::string_view stem) const {
  return FindFile(stem, {".JPG", ".jpg", ".PNG", ".png"});
}

// For folder "HERO_S", prefix "THUMB_" and card "C12" the stem is "HERO_S/THUMB_C12", or
// "HERO_S_PIL/THUMB_C12_PIL" when special. Returns an empty text when no picture exists.
std::string SvPathGetter::_FindCard(std::string_view folder, std::string_view prefix,
                                    std::string_view card, bool special) const {
  const char* format = special ? "%s_PIL/%s%s_PIL" : "%s/%s%s";
  return _FindPicture(StringFormat(format, folder, prefix, WithoutExtension(card)));
}

// Special art that is missing falls back to the plain picture. The result is empty when both are
// missing, so callers wrap it in OrNotFound.
std::string SvPathGetter::_FindCardOrPlain(std::string_view folder, std::string_view prefix,
                                           std::string_view card, CardArtMarks marks) const {
  if (HasSpecialArt(card, marks)) {
    if (std::string found = _FindCard(folder, prefix, card, true); !found.empty()) return found;
  }
  return _FindCard(folder, prefix, card, false);
}

std::string SvPathGetter::GetEquipIconFileName(std::string_view name) const {
  return _FindIcon("EquipIcon/", name, {".PNG"});
}

std::string SvPathGetter::GetSkillIcon(std::string_view name) const {
  return _FindIcon("SkillIcon/", name, {".PNG", ".png"});
}

// Unlike GetSkillIcon, this logs nothing for a missing icon, and the generic name is returned
// without a check that its file exists.
std::string SvPathGetter::GetSkillFileName(std::string_view name) const {
  const std::string found = FindFile(std::string("SkillIcon/").append(name), {".PNG", ".png"});
  return found.empty() ? kGenericSkillIcon : found;
}

std::string SvPathGetter::GetItemIconFileName(std::string_view name) const {
  return _FindIcon("Item/", name, {".png", ".PNG"});
}

std::string SvPathGetter::GetCrytexIconName(std::string_view name) const {
  return _FindIcon("CrytexIcon/", name, {".png", ".PNG"});
}

std::string SvPathGetter::GetShopBanner(std::string_view name) const {
  return _FindIcon("PickShop/", name, {".PNG", ".png"});
}

std::string SvPathGetter::GetTacticsIcon(std::string_view name) const {
  return _FindIcon("TacticsIcon/", name, {".PNG", ".png"});
}

// Any two dots in a row are refused, so "a..b" fails as well as "../a".
bool SvPathGetter::IsBareName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

std::string SvPathGetter::GetImageName(std::string_view folder, std::string_view name) const {
  return OrNotFound(_FindPicture(StringFormat("%s/%s", folder, name)));
}

std::string SvPathGetter::GetCardFileName(std::string_view card, CardArtMarks marks) const {
  return OrNotFound(_FindCardOrPlain("HERO_L", "", card, marks));
}

std::string SvPathGetter::GetCardFileName_Thumb(std::string_view card, CardArtMarks marks) const {
  return OrNotFound(_FindCardOrPlain("HERO_S", "THUMB_", card, marks));
}

// The plain picture is tried as PNG before JPG here, the reverse of _FindPicture, which is why
// _FindCardOrPlain is not used.
std::string SvPathGetter::GetCardFileName_Mid(std::string_view card, CardArtMarks marks) const {
  if (HasSpecialArt(card, marks)) {
    if (std::string found = _FindCard("HERO_M", "MID_", card, true); !found.empty()) return found;
  }
  const std::string stem = StringFormat("HERO_M/MID_%s", WithoutExtension(card));
  return OrNotFound(FindFile(stem, {".png", ".PNG", ".JPG", ".jpg"}));
}

// Special or plain is decided once, with no second try: a marked card without special battle art
// gives kNotFoundImage.
std::string SvPathGetter::GetCardFileName_Battle(std::string_view card, CardArtMarks marks) const {
  return OrNotFound(_FindCard("HERO_Battle", "BATTLE_", card, HasSpecialArt(card, marks)));
}

std::string SvPathGetter::GetCardFileName_Battle_WorldBoss(std::string_view card) const {
  // The card names both the folder and the file in it: "B7" gives
  // "HERO_Battle/BATTLE_B7/BATTLE_B7", then ".spn" or ".tln".
  const std::string stem =
      StringFormat("HERO_Battle/BATTLE_%1$s/BATTLE_%1$s", WithoutExtension(card));
  return OrNotFound(FindFile(stem, {".spn", ".tln"}));
}

bool SvPathGetter::IsCardFileName_Battle_WorldBoss(std::string_view card) const {
  return GetCardFileName_Battle_WorldBoss(card) != kNotFoundImage;
}

// "LEGEND" in battle gives "Frame/FRAME_HC_LEG_BATTLE.PNG", and an unknown grade outside battle
// gives "Frame/FRAME_HC_NOR.PNG".
std::string SvPathGetter::GetCardFrameFileName(std::string_view grade, bool battle) const {
  const std::string stem =
      StringFormat("Frame/FRAME_HC_%s%s", GradeMark(grade), battle ? "_BATTLE" : "");
  return OrNotFound(FindFile(stem, {".PNG"}));
}
