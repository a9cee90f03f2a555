/*
 * Builds the pictures and texts that show a party: small faces, a panel of one hero's details, the
 * row of slots and the totals. ShowPartySlotCards brings the faces together: it fills each slot
 * with a face from CreatePartyFace or with an empty place, and plays PlayPartyFaceEntry on the
 * slot that was just entered. Nothing is remembered between calls; the slot cards are held by the
 * caller, who passes the same span again to have them replaced.
 */
#include "Hero/PartyFace.h"

#include <cstdlib>

#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Hero/HeroPartyRules.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kLevelBadge{15, 0};  // Of the card file.
constexpr int kSymbolRow = 34;       // Of the window file,
constexpr Frame kEmptySlot{34, 5};   // as this one.
constexpr int kFaceZ = 20;           // Over its place, which the empty one stands in.
constexpr TextStyle kLevel{.size = 25, .align = Align::Center};
constexpr float kEntryScale = 1.5f;
constexpr float kEntrySettle = 0.15f;
constexpr float kSwellTime = 0.15f;
constexpr float kFadeTime = 0.2f;
constexpr float kSwellFactor = 2.5f;
constexpr TextStyle kInfoName{.size = 25, .color = {255, 168, 73}, .fit = {300, 34}};
constexpr TextStyle kInfoValue{.size = 23, .fit = {300, 30}};
constexpr Point kInfoStats{0, 38};
constexpr Point kInfoTroops{0, 72};
constexpr int kTraitsX = 340;
constexpr int kTraitPitch = 40;
constexpr int kTraitsY = 20;
constexpr float kTraitScale = 0.4f;
constexpr Point kInfoUnit{640, 40};
constexpr float kInfoUnitScale = 0.3f;

// Any type other than MELEE and RANGE, an empty one included, gets frame 4.
int SymbolFrame(std::string_view type_unit) {
  if (type_unit == "MELEE") return 2;
  return type_unit == "RANGE" ? 3 : 4;
}

}  // namespace

engine::RefPtr<engine::Sprite> CreatePartyFace(const HeroModel& hero) {
  auto face = CreateHeroCard_face(&hero, {.scale = kPartyFaceScale});
  // Without a picture a blank sprite takes its place, so the badge, level and unit symbols still
  // have a parent and callers need no test for null.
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

void PlayPartyFaceEntry(engine::Sprite& face, const HeroModel& hero) {
  // The face starts at 1.5 times its resting scale and settles within 0.15 seconds, ending at the
  // scale CreatePartyFace gave it.
  SpriteSetScaleTo(&face, kEntryScale * kPartyFaceScale, kPartyFaceScale,
                   {.duration = kEntrySettle});
  // A second copy of the picture, made without the small scale. If there is none, the face still
  // settles and only the swelling is left out.
  auto swell = CreateHeroCard_face(&hero);
  if (!swell) return;
  // In the face's own measure, from its middle.
  const float middle = kPartyFaceSize / 2.0f / kPartyFaceScale;
  SpriteAddSprite(&face, swell, {middle, middle}, 10);
  swell->SetAnchor(engine::anchor::kCenter);
  SpriteChangeBlend(swell.get());
  // The copy grows for 0.15 seconds, fades for 0.2 and then removes itself; without the last step
  // it would stay on the face unseen.
  swell->Run(engine::Sequence(engine::ScaleTo(kSwellTime, kSwellFactor), engine::FadeOut(kFadeTime),
                              engine::RemoveSelf()));
}

// All places are relative to the panel, with the name at its origin; the caller positions the
// whole.
engine::RefPtr<engine::Sprite> CreatePartyInfo(const HeroModel& hero) {
  auto panel = engine::MakeRef<engine::Sprite>();
  SpriteAddSvLabeTTF(panel.get(), hero.name, {0, 0}, kInfoName);
  SpriteAddSvLabeTTF(panel.get(),
                     XeLocalizedString("ATK") + " " + SZ_NumberChangeCommain(hero.atk) + "   " +
                         XeLocalizedString("HP") + " " + SZ_NumberChangeCommain64(hero.hp_64),
                     kInfoStats, kInfoValue);
  SpriteAddSvLabeTTF(panel.get(), StringFormat("%d/%d", hero.unit_count, hero.unit_max),
                     kInfoTroops, kInfoValue);
  // Only the traits of the slots that the hero's level has opened.
  for (const MsgTrait& trait : hero.traits) {
    // atoi gives 0 for text that is not a number, and the test below drops such a slot along with
    // unnamed traits. A hero exactly at the unlock level has the trait.
    const int slot = std::atoi(trait.slot_id.c_str());
    if (trait.id.empty() || slot <= 0 || hero.level < trait.unlock_level) continue;
    // The place follows the slot number, not the count of icons: slot 1 stands at 380 and slot 2
    // at 420, so a slot still closed leaves a gap.
    SpriteAddSprite(panel.get(), CreateSkillIcon(trait.id, {}, kTraitScale),
                    {kTraitsX + kTraitPitch * slot, kTraitsY}, 2);
  }
  if (auto unit = CreateUnitIcon(GetUnitData(hero.unit_id))) {
    unit->SetScale(kInfoUnitScale);
    SpriteAddSprite(panel.get(), unit, kInfoUnit, 2);
  }
  return panel;
}

void ShowPartySlotCards(engine::Node* layer, AniFileData* window_file, Point origin,
                        std::span<const Point, kPartySlots> places, const PartySlots& party,
                        std::optional<int> entered,
                        std::span<Attached<engine::Sprite>, kPartySlots> cards) {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    // The card of the previous call is let go before its successor is added, also when the slot
    // turns from filled to empty.
    cards[slot].reset();
    // The places are the middles of the slots, but faces hang from their top left corner. With a
    // size of 100, a middle at (200, 150) gives the corner (150, 100).
    const Point corner = origin + places[slot] - Point(kPartyFaceSize / 2, kPartyFaceSize / 2);
    if (const HeroModel* hero = party[slot]) {
      auto face = CreatePartyFace(*hero);
      LayerAddSprite(layer, face, corner, kFaceZ);
      // With no value in `entered` the comparison is false for every slot and nothing is animated.
      // An entered slot without a hero plays nothing either.
      if (slot == entered) PlayPartyFaceEntry(*face, *hero);
      cards[slot] = face;
    } else {
      cards[slot] = LayerAddSprite(layer, window_file, kEmptySlot, corner, {.z = kFaceZ - 1});
    }
  }
}

std::string PartyAttackText(const PartyTotals& totals) {
  return XeLocalizedString("ALL_ATK") + " " + SZ_NumberChangeCommain64(totals.attack);
}

std::string PartyHpText(const PartyTotals& totals) {
  return XeLocalizedString("ALL_HP") + " " + SZ_NumberChangeCommain64(totals.hp);
}

// The two texts share a line: with `at` at x 40 and a pitch of 200, the hit points begin at 240.
void WritePartyTotals(engine::Node* layer, const PartyTotals& totals, Point at, int pitch,
                      const TextStyle& style) {
  CreateSvLabelEx(layer, PartyAttackText(totals), at, style);
  CreateSvLabelEx(layer, PartyHpText(totals), at + Point(pitch, 0), style);
}
