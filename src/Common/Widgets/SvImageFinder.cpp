/*
 * Turns a unit kind, or its name, into an icon sprite. KindOf maps a name to a kind, kFrameOfKind
 * gives the kind's frame in row 0, and _GetUnitIcon builds the sprite at full or battle scale.
 */
#include "Common/Widgets/SvImageFinder.h"

#include <iterator>

#include "animation/AniFileResourceManager.h"

namespace {

// By UnitIconKind. Bosses and invaders borrow the icons of the units that they resemble.
constexpr int kFrameOfKind[] = {9,  33, 15, 7,  3,  23, 29, 27, 28, 35, 4,  5,  28, 27, 28,
                                27, 29, 24, 14, 18, 6,  29, 20, 38, 13, 22, 1,  30, 31, 11,
                                32, 39, 10, 16, 41, 2,  0,  8,  37, 19, 12, 34, 40, 26, 17,
                                21, 36, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
// The table is indexed by kind, so a kind inserted before icon_High_Necromancer needs its frame at
// the same position.
static_assert(std::size(kFrameOfKind) ==
              static_cast<size_t>(UnitIconKind::icon_High_Necromancer) + 1);

// An unknown name becomes the index just past the table, which _GetUnitIcon_KindId turns into
// frame 0.
UnitIconKind::Enum KindOf(std::string_view name) {
  constexpr auto kNoKind = static_cast<UnitIconKind::Enum>(std::size(kFrameOfKind));
  return String2UnitIconKindSafe(name, kNoKind);
}

}  // namespace

// Kind 36 has frame 0 too, so a result of 0 does not prove that the kind was unknown.
int SvImageFinder::_GetUnitIcon_KindId(UnitIconKind::Enum kind) {
  const auto index = static_cast<size_t>(kind);
  return index < std::size(kFrameOfKind) ? kFrameOfKind[index] : 0;
}

int SvImageFinder::GetUnitIcon_Number(std::string_view name) {
  return _GetUnitIcon_KindId(KindOf(name));
}

engine::RefPtr<engine::Sprite> SvImageFinder::_GetUnitIcon(UnitIconKind::Enum kind, float scale) {
  const AniFileData* file = AniFileResourceManager::Get()->GetAnifileData(kUnitIconFile);
  // The icon functions pass this null on, so their callers must test the result.
  if (!file) return nullptr;
  auto icon = file->CreateSpriteOne({0, _GetUnitIcon_KindId(kind)});
  if (icon) icon->SetScale(scale);
  return icon;
}

engine::RefPtr<engine::Sprite> SvImageFinder::GetUnitIcon_Normal(UnitIconKind::Enum kind) {
  return _GetUnitIcon(kind, 1);
}

engine::RefPtr<engine::Sprite> SvImageFinder::GetUnitIcon_Normal(std::string_view name) {
  return GetUnitIcon_Normal(KindOf(name));
}

engine::RefPtr<engine::Sprite> SvImageFinder::GetUnitIcon_Battle(UnitIconKind::Enum kind) {
  return _GetUnitIcon(kind, kBattleScale);
}

engine::RefPtr<engine::Sprite> SvImageFinder::GetUnitIcon_Battle(std::string_view name) {
  return GetUnitIcon_Battle(KindOf(name));
}
