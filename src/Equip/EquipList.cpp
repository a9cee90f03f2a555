/*
 * Draws a piece of equipment as an icon or as a full list row, and builds the window that offers
 * the sort orders. CreateEquipList fills a row sprite its caller has made, using CreateEquipIcon
 * for the picture and the helpers above it for the options and the price. Nothing is kept between
 * calls, so a changed piece has to be drawn again. The wearer is looked up through Game(), apart
 * from the hero that a row may be checked against.
 */
#include "Equip/EquipList.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/ListWindow.h"
#include "Equip/EquipOrder.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr int kWornY = 30;
constexpr int kLevelY = 100;
constexpr int kNameY = 122;

constexpr TextStyle kWornText{.size = 25, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kWearer{.size = 21, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kWearerName = kWearer.Fitted({kIconSize, 30});
constexpr TextStyle kNeed{.size = 21, .color = palette::kBody, .align = Align::Center};

// From the row's origin, before the list's own shift.
constexpr Point kNameAt{210, -93};
constexpr Point kIconAt{132, -15};
constexpr Point kStatsAt{210, -48};
constexpr Point kOptionsAt{210, -8};
constexpr int kOptionPitch = 58;  // Between options one a line.
constexpr int kPriceX = 690;
constexpr int kPriceY = -48;
constexpr int kCoinGap = 35;
constexpr int kSellGap = 40;

constexpr TextStyle kName{.size = 25, .color = palette::kOrange, .fit = {470, 40}};
constexpr TextStyle kStats{.size = 25, .color = palette::kBody, .fit = {330, 35}};
constexpr TextStyle kOptions{
    .size = 21, .color = palette::kBody, .box = {490, 0}, .fit = {490, 110}};
constexpr TextStyle kOption{.size = 21, .color = palette::kBody, .fit = {490, 50}};
constexpr TextStyle kCannot{
    .size = 25, .color = palette::kRed, .align = Align::Right, .fit = {240, 36}};
constexpr TextStyle kUnsellable{
    .size = 25, .color = palette::kRed, .align = Align::Right, .fit = {180, 40}};
constexpr TextStyle kPrice{.size = 25, .align = Align::Right};

// Block puts the options in one text, wrapped and fitted to its box. Otherwise they stand one a
// line, 58 apart, so the third is 116 below the first; a piece without options adds nothing.
void AddOptions(engine::Sprite* row, const MsgEquip& equip, Point at, EquipOptions options) {
  if (options == EquipOptions::Block) {
    SpriteAddSvLabeTTF(row, EquipOptionLines(equip), at, kOptions);
    return;
  }
  for (int line = 0; line < std::ssize(equip.option_desces); ++line) {
    SpriteAddSvLabeTTF(row, equip.option_desces[line], at + Point(0, kOptionPitch * line), kOption);
  }
}

void AddPrice(engine::Sprite* row, const MsgEquip& equip, Point at) {
  const int width = SpriteAddText(row, std::to_string(equip.sell_price), at, kPrice);
  SpriteAddSprite(row, GetAniFile(AniFile::WindowCommon), equip_frames::kCoin,
                  {at.x - width - kCoinGap, at.y + 12});
  SpriteAddText(row, XeLocalizedString("SELL") + ":", {at.x - width - kCoinGap - kSellGap, at.y},
                kPrice);
}

}  // namespace

void CreateEquipIcon(engine::Node* parent, const MsgEquip& equip, int level, bool owner, Point at,
                     ChildZ z) {
  auto icon = CreateEquipIcon({.kind = equip.type_equip,
                               .level = level,
                               .grade = equip.grade,
                               .special = equip.is_unique || equip.is_chaos});
  // Without a picture for the piece nothing is added, the wearer's texts included.
  if (!icon) return;
  engine::Sprite* placed = icon.get();
  SpriteAddSprite(parent, icon, at, z);
  if (!owner) return;
  const int middle = kIconSize / 2;
  // A worn piece shows its wearer's level and name. One that no known hero wears shows the level
  // it needs, or no text when the limit is 0.
  if (const HeroModel* wearer = Game().GetHero(equip.hero_id)) {
    SpriteAddSvLabelTTFStroke(placed, XeLocalizedString("EQUIPED"), {middle, kWornY}, kWornText,
                              palette::kWhite);
    SpriteAddText(placed, "Lv." + std::to_string(wearer->level), {middle, kLevelY}, kWearer);
    SpriteAddSvLabeTTF(placed, wearer->name, {middle, kNameY}, kWearerName);
  } else if (equip.level_limit != 0) {
    SpriteAddSvLabeTTF(placed,
                       XeLocalizedString("HERO") + " Lv." + std::to_string(equip.level_limit),
                       {middle, kLevelY}, kNeed.Fitted({110, 40}));
    SpriteAddText(placed, XeLocalizedString("NEED"), {middle, kNameY}, kNeed);
  }
}

// x shifts the texts, icon and price together, to suit rows whose origin is not at their left
// edge: with x at -335 the name starts at -125 and the price ends at 355. The worn mark alone
// ignores it.
void CreateEquipList(const MsgEquip& equip, engine::Sprite* row, const HeroModel* hero, int x,
                     EquipPrice price, EquipOptions options) {
  const auto shifted = [x](Point at) { return Point{at.x + x, at.y}; };
  SpriteAddSvLabeTTF(row, EquipNameLine(equip), shifted(kNameAt), kName);
  CreateEquipIcon(row, equip, equip.enchant_level, true, shifted(kIconAt));
  SpriteAddSvLabeTTF(row, EquipStatLine(equip), shifted(kStatsAt), kStats);
  AddOptions(row, equip, shifted(kOptionsAt), options);
  if (IsWorn(equip))
    SpriteAddSprite(row, GetAniFile(AniFile::WindowCommon), equip_frames::kWornMark, {});

  const Point right{kPriceX + x, kPriceY};
  // Comes before the price cases, so a hero of level 10 sees the refusal on a piece of level 15
  // even when prices are hidden. A null hero skips the check.
  if (hero && hero->level < equip.level_limit) {
    SpriteAddSvLabeTTF(row, XeLocalizedString("EQUIP_NOT"), right, kCannot);
  } else if (price == EquipPrice::Hidden) {
    return;
  } else if (!equip.is_protected) {
    // A protected piece cannot be sold, so it gets the refusal below in place of a price.
    AddPrice(row, equip, right);
  } else {
    SpriteAddSvLabeTTF(row, XeLocalizedString("SELL_NOT"), right, kUnsellable);
  }
}

std::unique_ptr<ListWindow> CreateEquipSortList(EquipOrder current) {
  auto list = std::make_unique<ListWindow>(kEquipOrderCount, XeLocalizedString("SORT_ORDER"),
                                           static_cast<int>(current));
  // The loop number is both the enum value and the entry's id, so the EquipOrder values must run
  // from 0 without gaps up to kEquipOrderCount - 1.
  for (int order = 0; order < kEquipOrderCount; ++order) {
    list->AddList(XeLocalizedString(EquipOrderText(static_cast<EquipOrder>(order))), order);
  }
  return list;
}
