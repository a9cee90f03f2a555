/*
 * Picks a player by file extension, and tries a name in up to three spellings: as given, with its
 * extension in upper case, and in lower case. Each try resolves the name to a full path first, and
 * the first that yields a player wins. When all three fail, the "not found" picture stands in, so
 * CreateFx has something to start and return.
 */
#include "Fx/SvFileCreator.h"

#include <cctype>

#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvFxImage.h"
#include "Fx/SvFxParticle.h"
#include "Fx/SvFxSpine.h"
#include "Fx/SvFxTimeline.h"
#include "engine/platform/Log.h"

namespace {

using FileType = SvFileCreator::FileType;

// In upper case, since GetFileType compares them with a converted name. The dot is part of the
// match, so "mypng" is no picture.
constexpr std::pair<std::string_view, FileType> kExtensions[] = {
    {".PNG", FileType::Png}, {".JPG", FileType::Jpg},         {".TLN", FileType::Timeline},
    {".TGA", FileType::Tga}, {".PLIST", FileType::Particles}, {".SPN", FileType::Skeleton},
};
// One entry for each type but Unknown. A new type needs an entry here and a case in CreatePlayer.
static_assert(std::size(kExtensions) == 6);

// Converts from the last dot on: "Fire.Png" becomes "Fire.PNG". Without a dot, rfind gives npos,
// the loop does not run, and the name comes back unchanged.
template <typename Convert>
std::string ConvertExtension(std::string_view name, Convert convert) {
  std::string result(name);
  for (size_t i = name.rfind('.'); i < name.size(); ++i) {
    // The character functions take an int that must not be negative, hence the step through
    // unsigned char.
    result[i] = static_cast<char>(convert(static_cast<unsigned char>(name[i])));
  }
  return result;
}

// A template because GetDuration is not part of SvFxBase. The duration is written into the
// caller's option, so an option used again keeps the positive value found for an earlier effect.
template <typename Player>
Player* CreateTimed(const std::string& path, FxOption* option) {
  Player* effect = Player::Create(path);
  if (option && option->duration <= 0) option->duration = effect->GetDuration();
  return effect;
}

// Null when there is no such file, or no player for it.
SvFxBase* CreatePlayer(std::string_view name, FxOption* option) {
  const std::string path = SvPathGetter::Get()->GetFullPath(name);
  switch (SvFileCreator::GetFileType(path)) {
    case FileType::Png:
    case FileType::Jpg:
    case FileType::Tga: return SvFxImage::Create(path);
    case FileType::Timeline: return CreateTimed<SvFxTimeline>(path, option);
    case FileType::Particles: return CreateTimed<SvFxParticle>(path, option);
    case FileType::Skeleton: return CreateTimed<SvFxSpine>(path, option);
    case FileType::Unknown: break;
  }
  return nullptr;
}

}  // namespace

FileType SvFileCreator::GetFileType(std::string_view name) {
  const std::string upper = GetToUpperExtention(name);
  for (const auto& [extension, type] : kExtensions) {
    if (upper.ends_with(extension)) return type;
  }
  return FileType::Unknown;
}

std::string SvFileCreator::GetToUpperExtention(std::string_view name) {
  return ConvertExtension(name, [](int c) { return std::toupper(c); });
}

std::string SvFileCreator::GetTolowerExtention(std::string_view name) {
  return ConvertExtension(name, [](int c) { return std::tolower(c); });
}

SvFxBase* SvFileCreator::CreateFx(std::string_view name, FxOption* option) {
  SvFxBase* effect = CreatePlayer(name, option);
  // The file type is found whatever the case, so these retries matter only to the file lookup.
  if (!effect) effect = CreatePlayer(GetToUpperExtention(name), option);
  if (!effect) effect = CreateFxLowerExt(name, option);
  effect->Start();
  return effect;
}

SvFxBase* SvFileCreator::CreateFx(std::string_view name, std::string_view sound, float sound_delay,
                                  FxOption* option) {
  SvFxBase* effect = CreateFx(name, option);
  if (!sound.empty()) effect->SetEffectSoundData(sound, sound_delay);
  return effect;
}

SvFxBase* SvFileCreator::CreateFxLowerExt(std::string_view name, FxOption* option) {
  if (SvFxBase* effect = CreatePlayer(GetTolowerExtention(name), option)) return effect;
  ENGINE_ASSERT(false, "Cant Create FX!!!! " + std::string(name));
  return SvFxImage::Create(SvPathGetter::Get()->GetFullPath(kNotFoundImage));
}

SvFxBase* CreateParticle(std::string_view name, Point at, Coords coords) {
  SvFxBase* effect = SvFileCreator::CreateFx("UI_FX/" + std::string(name));
  effect->SetAnchorPointChild(0.5f, 0.5f);
  // The position goes to the inner node, which leaves the effect's own position free for the
  // caller.
  if (effect->inner()) effect->inner()->SetPosition(ToEngine(at, coords));
  return effect;
}
