#include "Hero/PartyFace.h"

#include "Common/Models/HeroModel.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroPartyRules.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr Frame kLevelBadge{15, 0};  // Of the card file.
constexpr int kSymbolRow = 34;       // Of the window file.
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};

int SymbolFrame(std::string_view type_unit) {
  if (type_unit == "MELEE") return 2;
  return type_unit == "RANGE" ? 3 : 4;
}

}  // namespace

engine::RefPtr<engine::Sprite> CreatePartyFace(const HeroModel& hero) {
  auto face = CreateHeroCard_face(&hero, {.scale = kPartyFaceScale});
  if (!face) face = engine::MakeRef<engine::Sprite>();
  face->SetAnchor(engine::anchor::kTopLeft);
  AniFileData* window = GetAniFile(AniFile::WindowCommon);
  const std::string type = UnitTypeOf(hero);
  SpriteAddSprite(face.get(), GetAniFile(AniFile::CardCommon), kLevelBadge, {0, 90}, {.z = 3});
  SpriteAddText(face.get(), LevelText(hero.level), {70, 96}, kLevel);
  SpriteAddSprite(face.get(), window, UnitKindFrame(type), {24, 24}, {.z = 3, .scale = 1.2f});
  SpriteAddSprite(face.get(), window, {kSymbolRow, SymbolFrame(type)}, {61, 61},
                  {.z = 3, .scale = 1.4f});
  return face;
}
