/*
 * Draws the report page that lists the heroes of both parties, ours on the upper plate and the
 * enemy's on the lower. CreatePage_Heroes first measures the largest values of the whole battle,
 * then AddParty lays out a plate, its column header and a row for each hero, with bars drawn
 * against those shared values. The positions in the header and in the rows depend on each other,
 * so they have to be changed together.
 */
#include <algorithm>

#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleTextPages.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "animation/CommonAniFiles.h"

namespace {

using engine::Sprite;

constexpr Frame kPartyPlate{5, 0};
constexpr Frame kHeader{5, 1};
constexpr Frame kHeroRow{5, 2};
constexpr Frame kDamageBar{6, 0};
constexpr Frame kHpBeforeBar{6, 1};
constexpr Frame kHpAfterBar{6, 2};

constexpr TextStyle kMyHeading{
    .size = 27, .color = {0, 179, 254}, .align = Align::Center, .fit = {600, 40}};
constexpr TextStyle kEnemyHeading = kMyHeading.Colored({200, 50, 12});
constexpr TextStyle kColumn{.size = 21, .color = palette::kBody, .valign = VAlign::Center};
constexpr TextStyle kOnBar{.size = 21};
constexpr TextStyle kGold{.size = 21, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kFood = kGold.Colored({255, 127, 0});

constexpr int kPageHeight = 1500;
constexpr int kFirstRowY = 126;
constexpr int kRowPitch = 120;
constexpr int kBarWidth = 260;

// What fills a bar: the largest of both parties.
struct BarScales {
  std::int64_t damage = 0;
  std::int64_t hit_points = 0;
};

// One scale serves both parties, so a bar on our plate can be compared with one on the enemy's.
// Hit points are measured before the battle only, and the bar for what is left uses the same
// scale. If nobody dealt damage, that scale stays 0 and is passed to GaugeWidth as it is.
BarScales MeasureBars(const BattleData& battle) {
  BarScales scales;
  for (const bool defending : {false, true}) {
    for (const MsgBattleHeroInfo& info : battle.party(defending).hero_infos) {
      scales.damage = std::max<std::int64_t>(scales.damage, info.total_damage);
      scales.hit_points = std::max(scales.hit_points, info.hero_before.hp_64);
    }
  }
  return scales;
}

void AddHeader(Sprite* plate, const AniFileData* file) {
  Sprite* header = SpriteAddSprite(plate, file, kHeader, {126, 52});
  const TextStyle column = kColumn.Fitted({240, 30});
  SpriteAddSvLabeTTF(header, XeLocalizedString("TOTAL_DAMAGE"), {30, 10}, column);
  SpriteAddSvLabeTTF(header, XeLocalizedString("REMAIN_HP"), {30, 44}, column);
  SpriteAddSvLabeTTF(header, XeLocalizedString("PILLAGE"), {400, 10},
                     column.Colored(palette::kOrange).Aligned(Align::Center));
  const AniFileData* icons = GetAniFile(AniFile::WindowCommon);
  // The header sits at x 126 on the plate, so the icons at 350 and 450 come to 476 and 576, the
  // columns where FillHeroRow centers the gold and the food.
  SpriteAddSprite(header, icons, window_frames::kGoldTile, {350, 54}, {.scale = 0.5f});
  SpriteAddSprite(header, icons, window_frames::kFoodTile, {450, 54}, {.scale = 0.5f});
}

void AddBar(Sprite* row, const AniFileData* file, Frame frame, Point at, std::int64_t value,
            std::int64_t largest) {
  Sprite* bar = SpriteAddSprite(row, file, frame, at);
  if (bar) file->SpriteChangeW(bar, frame, {.width = GaugeWidth(kBarWidth, value, largest)});
}

void FillHeroRow(Sprite* row, const ReportReader& reader, const MsgBattleHeroInfo& info,
                 BarScales scales) {
  constexpr Point kDamageAt{146, 28};
  constexpr Point kHpAt{146, 72};
  constexpr Point kInBar{8, 0};
  CreateHeroCard_face(row, &info.hero_before, {10, 13}, {.scale = 0.8f, .show_level = true});

  AddBar(row, reader.file, kDamageBar, kDamageAt, info.total_damage, scales.damage);
  SpriteAddText(row, std::to_string(info.total_damage), kDamageAt + kInBar, kOnBar);

  const std::int64_t before = info.hero_before.hp_64;
  const std::int64_t after = info.hero_after.hp_64;
  // Both bars start at the same point. The one for what is left is added second and covers the
  // front of the other, so the part still showing is the loss.
  AddBar(row, reader.file, kHpBeforeBar, kHpAt, before, scales.hit_points);
  AddBar(row, reader.file, kHpAfterBar, kHpAt, after, scales.hit_points);
  // A hero going from 1000 to 400 reads "400(-600)", and an unhurt one just "1000".
  const std::string change = after == before ? "" : StringFormat("(%d)", after - before);
  SpriteAddText(row, std::to_string(after) + change, kHpAt + kInBar, kOnBar);

  const Pillage loot = GetHeroPillage(reader.battle, info.hero_before.id);
  SpriteAddText(row, std::to_string(loot.gold), {476, 53}, kGold);
  SpriteAddText(row, std::to_string(loot.food), {576, 53}, kFood);
}

void AddParty(Sprite* sheet, const ReportReader& reader, bool mine, BarScales scales) {
  // Equal flags select the defender: if we defend, ours is party(true) and the enemy's
  // party(false), and if we attack it is the other way round.
  const MsgBattlePartyInfo& party = reader.battle.party(mine == reader.defending);
  Sprite* plate = SpriteAddSprite(sheet, reader.file, kPartyPlate, {10, mine ? 10 : 760});
  const std::string heading =
      reader.other_lord ? party.lord_name
                        : XeLocalizedString(mine ? "MY_HEROES_INFO" : "ENEMY_HEROES_INFO");
  SpriteAddSvLabeTTF(plate, heading, {325, 6}, mine ? kMyHeading : kEnemyHeading);
  AddHeader(plate, reader.file);
  // Rows start at 126, 246, 366 and so on. Five of them end at 726, or 736 on the sheet, just
  // above the enemy plate at 760. The height of the page does not grow with the number of rows.
  for (int y = kFirstRowY; const MsgBattleHeroInfo& info : party.hero_infos) {
    FillHeroRow(SpriteAddSprite(plate, reader.file, kHeroRow, {0, y}), reader, info, scales);
    y += kRowPitch;
  }
}

}  // namespace

ReportPage CreatePage_Heroes(const ReportReader& reader) {
  const auto sheet = engine::MakeRef<Sprite>();
  const BarScales scales = MeasureBars(reader.battle);
  for (const bool mine : {true, false}) AddParty(sheet, reader, mine, scales);
  return {sheet, kPageHeight};
}
