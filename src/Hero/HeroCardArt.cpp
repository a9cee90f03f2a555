/*
 * Composes the cards of the hero pickers from sprites, labels and digit pictures. A caller first
 * adds a plate, either the player's own kind in one of three layouts or a supporter's, and then
 * puts badges and a status box on the sprite it gets back. The file keeps no state, so a changed
 * hero needs a new card. Texts that follow one another are placed by the drawn width of the one
 * before, which is why several helpers return or add up x positions.
 */
#include "Hero/HeroCardArt.h"

#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "Fx/ShineEffects.h"
#include "Hero/CardDigits.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"

using engine::Sprite;

namespace {

// By E_VIEW_TYPE.
constexpr const char* kLayoutFiles[kCardLayoutCount] = {
    "Common/Select_Card_2", "Common/Select_Card_1", "Common/Select_Card_3"};

// Of a layout's file.
constexpr Frame kPlate{0, 0};
constexpr Frame kFirstGauge{0, 2};
constexpr Frame kSecondGauge{0, 3};
constexpr Frame kGaugeCaptions{0, 4};
// Of the card file.
constexpr Frame kFirstStatusIcon{23, 0};
// Of the window file, and the words of the language file.
constexpr Frame kSupporterPlate{49, 0};
constexpr Frame kRecommendGlow{23, 0};
constexpr Frame kSkillGlow{23, 2};
constexpr Frame kRecommendWord{1, 1};
constexpr Frame kSkillWord{1, 4};
// Of the menu file.
constexpr Frame kLordLevelIcon{20, 10};
constexpr Frame kCheckBox{40, 0};
constexpr Frame kPadlock{7, 0};

constexpr int kStatusX = 570;  // The middle of the status box.
constexpr int kWideUnitName = 90;
// Together with kWideUnitName this decides when a unit's name must shrink; see AddUnit.
constexpr int kLongUnitCount = 1000;

constexpr Color kLevelMaxTint{193, 153, 108};
constexpr TextStyle kName{
    .size = 21, .color = {255, 227, 161}, .valign = VAlign::Center, .fit = {142, 36}};
constexpr TextStyle kUnitName{.size = 21, .color = {124, 92, 56}, .fit = {100, 30}};
constexpr TextStyle kSupporterText{.size = 21, .color = palette::kBody, .fit = {250, 30}};
constexpr TextStyle kSupporterCaption{.size = 21, .color = palette::kOrange};
constexpr TextStyle kStatusText{.size = 21,
                                .color = palette::kAmber,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {120, 55}};
constexpr TextStyle kBonusText{.size = 21,
                               .color = palette::kAmber,
                               .align = Align::Center,
                               .box = {160, 0},
                               .fit = {120, 55}};

// Each part starts where the last one ended. If the level is 20 wide, the slash starts at 193 + 20
// = 213; with a slash of 8 and a maximum of 16, the maximum starts at 221 and the name at 237 + 14
// = 251. The tops step down from 36 to 38 and 40 because the slash and the maximum are drawn
// smaller.
void AddLevelLine(Sprite* card, const HeroModel& hero) {
  constexpr CardDigitStyle kSmall{.color = kLevelMaxTint, .scale = 0.8f};
  int x = 193 + AddCardNumber(card, hero.level, {190, 36});
  x += AddCardSlash(card, {x, 38}, kSmall);
  x += AddCardNumber(card, hero.level_max, {x, 40}, kSmall);
  SpriteAddSvLabeTTF(card, hero.name, {x + 14, 47}, kName);
}

// The gauges come from the layout's own file. The numbers are right-aligned, so they end at 293
// and 465 and grow to the left.
void AddBattleValues(Sprite* card, const AniFileData* file, const HeroModel& hero) {
  constexpr CardDigitStyle kValue{.align = Align::Right};
  SpriteAddSprite(card, CreateGauge(file, kFirstGauge, hero.atk, hero.atk_max), {142, 79});
  AddCardNumber(card, hero.atk, {293, 82}, kValue);
  SpriteAddSprite(card, CreateGauge(file, kSecondGauge, hero.hp_64, hero.hp_max_64), {320, 79});
  AddCardNumber(card, hero.hp_64, {465, 82}, kValue);
  SpriteAddSprite(card, file, kGaugeCaptions, {});
}

void AddAbilities(Sprite* card, const HeroModel& hero) {
  const auto add = [card](int value, int bonus, int x) {
    // The bonus only picks the colour and is not added to the number. A negative bonus turns it
    // green as well.
    const Color color = bonus != 0 ? palette::kGreen : palette::kWhite;
    AddCardNumber(card, value, {x, 98}, {.align = Align::Center, .color = color});
  };
  add(hero.pow, hero.pow_bonus, 206);
  add(hero.intel, hero.intel_bonus, 316);
  add(hero.lds, hero.lds_bonus, 444);
}

// The name starts at 240 while the troop count ends at 460 and grows to the left, so a long count
// can run into a long name. A unit without an icon still gets its name and kind.
void AddUnit(Sprite* card, const MsgUnit& unit, int unit_max) {
  if (const auto icon = CreateUnitIcon(&unit)) {
    icon->SetScale(0.45f);
    SpriteAddSprite(card, icon, {191, 93});
  }
  // Both conditions must hold. With a maximum of 1200 and a name 95 wide, the name drops to size
  // 18 and moves down from 85 to 88; with a maximum of 900 it stays at 21. The count is tested
  // first, so that the label made just for measuring is needed only for large units.
  const bool crowded =
      unit_max >= kLongUnitCount &&
      _CreateSvLabelEx(unit.name, kUnitName)->GetContentSize().width > kWideUnitName;
  SpriteAddSvLabeTTF(card, unit.name, {240, crowded ? 88 : 85},
                     crowded ? kUnitName.Sized(18) : kUnitName);
  SpriteAddSprite(card, GetAniFile(AniFile::WindowCommon), UnitKindFrame(unit.type_unit),
                  {470, 68});
}

void AddArmy(Sprite* card, const AniFileData* file, const HeroModel& hero) {
  SpriteAddSprite(card, CreateGauge(file, kFirstGauge, hero.unit_count, hero.unit_max), {224, 79});
  // An unknown unit id leaves out the icon, the name and the kind, but the gauge and the count are
  // still drawn.
  if (const MsgUnit* unit = GetUnitData(hero.unit_id)) AddUnit(card, *unit, hero.unit_max);

  AddCardTroops(card, hero.unit_count, hero.unit_max, {460, 88});
}

// Glow and word are separate sprites at the same point, so the repeating shine runs on the glow
// alone and the word can come from the language file.
void AddBadge(Sprite* card, Frame glow, Frame word, Point at) {
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  EffectShineRepeatCreate(SpriteAddSprite(card, file, glow, at), file, glow);
  SpriteAddSprite(card, GetAniFile(AniFile::WindowLanguage), word, at);
}

// Returns the x at which the next field can start.
int AddField(Sprite* card, std::string_view key, std::string_view value, Point at) {
  constexpr int kGap = 10;
  // With a caption 40 wide at x 160, the value starts at 210. If the value is 60 wide, the next
  // field can start at 210 + 60 + 20 = 290.
  at.x += SpriteAddText(card, XeLocalizedString(key), at, kSupporterCaption) + kGap;
  return at.x + SpriteAddSvLabeTTF(card, value, at, kSupporterText) + 2 * kGap;
}

Color StatusColor(HeroCardStatus::Icon icon) {
  if (icon == HeroCardStatus::Icon::Refused) return palette::kGrey;
  return icon == HeroCardStatus::Icon::Waiting ? palette::kBody : palette::kAmber;
}

}  // namespace

// The layout's number is the index into kLayoutFiles, so the order there must follow E_VIEW_TYPE.
// The result is null when the plate could not be added, and callers must check it.
Sprite* AddHeroPlate(engine::Node* parent, Point at, const HeroModel& hero, E_VIEW_TYPE layout) {
  const AniFileData* file =
      AniFileResourceManager::Get()->GetAnifileData(kLayoutFiles[static_cast<int>(layout)]);
  Sprite* card = SpriteAddSprite(parent, file, kPlate, at);
  if (!card) return nullptr;
  CreateHeroCard_face(card, &hero, {});
  AddLevelLine(card, hero);
  switch (layout) {
    case CARD_VIEW_BATTLE: AddBattleValues(card, file, hero); break;
    case CARD_VIEW_ABILITY: AddAbilities(card, hero); break;
    case CARD_VIEW_ARMY: AddArmy(card, file, hero); break;
  }
  return card;
}

// Puts the lending lord in the top line and the hero below. Like AddHeroPlate, it returns null
// without a plate.
Sprite* AddSupporterPlate(engine::Node* parent, Point at, const HeroModel& hero) {
  Sprite* card = SpriteAddSprite(parent, GetAniFile(AniFile::WindowCommon), kSupporterPlate, at);
  if (!card) return nullptr;
  CreateHeroCard_face(card, &hero, {24, 6}, {.scale = 0.8f});
  SpriteAddSprite(card, GetAniFile(AniFile::MenuCommon), kLordLevelIcon, {180, 38});
  const int level_width = AddCardNumber(card, hero.lord_level, {196, 26});
  // The lord's name starts 12 after the level number: the number begins at 196, so one 20 wide
  // puts the name at 228.
  SpriteAddSvLabeTTF(card, hero.lord_name, {208 + level_width, 22}, kSupporterText);
  AddField(card, "CARD_SEL", LevelAndName(hero.level, hero.name), {160, 54});
  // The hit points follow the attack value at whatever x its text leaves free, so a long attack
  // value pushes them to the right.
  const int next_x = AddField(card, "ATK", std::to_string(hero.atk), {160, 88});
  AddField(card, "HP", std::to_string(hero.hp_64), {next_x, 88});
  return card;
}

void AddRecommendBadge(Sprite* card) { AddBadge(card, kRecommendGlow, kRecommendWord, {374, 18}); }

void AddSkillBadge(Sprite* card) { AddBadge(card, kSkillGlow, kSkillWord, {410, 18}); }

// Draws one of two forms. A hero who can be chosen gets a check box with the text below it; any
// other gets the text in a colour set by the icon, with a padlock if asked for.
void AddStatusBox(Sprite* card, const HeroCardStatus& status) {
  const AniFileData* menu_file = GetAniFile(AniFile::MenuCommon);
  // The icon's value is added to the first frame, so the order of HeroCardStatus::Icon must match
  // the frames in the card file.
  SpriteAddSprite(card, GetAniFile(AniFile::CardCommon),
                  kFirstStatusIcon + static_cast<int>(status.icon), {kStatusX, 0});
  if (status.check_box) {
    SpriteAddSprite(card, menu_file, kCheckBox, {kStatusX, 46}, {.scale = 0.7f});
    SpriteAddSvLabeTTF(card, status.text, {kStatusX, 70}, kBonusText);
    return;
  }
  // Text on its own sits at half the card's height, 133 / 2 = 66. With a clock or a padlock it
  // moves up to 46 to leave room below.
  const bool alone = status.clock == HeroCardStatus::Clock::None && !status.padlock;
  SpriteAddSvLabeTTF(card, status.text, {kStatusX, alone ? kHeroCardSize.height / 2 : 46},
                     kStatusText.Colored(StatusColor(status.icon)));
  if (status.padlock) SpriteAddSprite(card, menu_file, kPadlock, {kStatusX, 90});
}
