/*
 * Makes icons by two routes: pictures cut from image files, whose names come from SvPathGetter,
 * and frames of the common animation files. Prices and unit kinds are told apart by comparing
 * their text with g_api_constants. Badges, digits and stars are added as children of the icon, so
 * they follow it when a caller moves or scales it. Equipment is built in _CreateEquipIcon(), which
 * the public version calls a second time to get the shining layer.
 */
#include "Common/Widgets/Icons.h"

#include <string>

#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/SvImageFinder.h"
#include "Fx/ShineEffects.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"

using engine::RefPtr;
using engine::Sprite;

namespace {

constexpr Frame kSmallRune{76, 8};
constexpr Frame kMeleeMark{32, 6};
constexpr Frame kRangeMark{32, 7};
constexpr Frame kMageMark{32, 8};
constexpr int kTierRow = 1;
constexpr Point kTierBadge{96, 100};
constexpr Frame kSpecialStar{8, 5};
constexpr int kEquipShine = 180;

RefPtr<Sprite> CreatePlacedIcon(std::string_view image, Point at, float scale) {
  auto icon = CreateIconPicture(image);
  if (!icon) return nullptr;
  icon->SetPosition(ToEngine(at));
  icon->SetScale(scale);
  return icon;
}

RefPtr<Sprite> CreateItemPicture(std::string_view item) {
  return CreateIconPicture(SvPathGetter::Get()->GetItemIconFileName(item));
}

RefPtr<Sprite> CreateTile(Frame frame, float scale) {
  auto tile = GetAniFile(AniFile::WindowCommon)->CreateSprite(frame);
  if (tile) tile->SetScale(scale);
  return tile;
}

RefPtr<Sprite> CreateSmallRune() {
  auto rune = CreateTile(kSmallRune, 1);
  if (!rune) return nullptr;
  // The shift and the scale go on the parts, which leaves the sprite's own position and scale free
  // for the caller.
  for (const auto& part : rune->GetChildren()) {
    part->SetPosition(-28, 28);
    part->SetScale(0.8f);
  }
  return rune;
}

void AddEnchantLevel(Sprite& icon, int level) {
  const AniFileData* file = GetAniFile(AniFile::RewardPopup);
  SpriteAddSprite(&icon, file, reward_frames::kPlus, {50, 8}, {.scale = 0.5f});
  int x = 68;
  // One picture per digit, 14 apart: level 12 draws a 1 at x 68 and a 2 at 82. The level must not
  // be negative, as a minus sign would pick a frame before the zero.
  for (const char digit : std::to_string(level)) {
    SpriteAddSprite(&icon, file, reward_frames::kZero + (digit - '0'), {x, 8}, {.scale = 0.5f});
    x += 14;
  }
}

RefPtr<Sprite> _CreateEquipIcon(const EquipLook& look) {
  auto icon = CreateIconPicture(SvPathGetter::Get()->GetEquipIconFileName(look.kind));
  if (!icon) return nullptr;
  if (look.level > 0) AddEnchantLevel(*icon, look.level);
  // The default grade, "NONE", means no stars at all. This has to be checked first, because the
  // loop below draws at least one.
  if (look.grade == EquipLook().grade) return icon;
  // Grade number 2 gives three stars, at x 10, 25 and 40.
  for (int star = 0; star <= GetEquipGradeNo(look.grade); ++star) {
    SpriteAddSprite(icon.get(), GetAniFile(AniFile::CardCommon),
                    look.special ? kSpecialStar : card_frames::kStar, {10 + 15 * star, 68},
                    {.scale = 0.8f});
  }
  return icon;
}

}  // namespace

RefPtr<Sprite> CreateIconPicture(std::string_view image) {
  return Sprite::FromFile(image, {0, 0, kIconSize, kIconSize});
}

RefPtr<Sprite> CreateItemIcon(std::string_view item, Point at, float scale) {
  return CreatePlacedIcon(SvPathGetter::Get()->GetItemIconFileName(item), at, scale);
}

RefPtr<Sprite> CreateSkillIcon(std::string_view skill, Point at, float scale) {
  return CreatePlacedIcon(SvPathGetter::Get()->GetSkillIcon(skill), at, scale);
}

RefPtr<Sprite> CreateCostIcon(const MsgCost& cost, float scale) {
  const auto& api = g_api_constants;
  const std::string& kind = cost.type_cost;
  // Legion seals are drawn like items, with cost_id naming the picture.
  if (kind == api.COST_ITEM || kind == api.COST_LEGION_SEAL) {
    return CreateItemIcon(cost.cost_id, {}, scale);
  }
  if (kind == api.COST_GOLD) return CreateTile(window_frames::kGoldTile, scale);
  if (kind == api.COST_FOOD) return CreateTile(window_frames::kFoodTile, scale);
  if (kind == api.COST_RUNE) return CreateTile(window_frames::kRuneTile, scale);
  return nullptr;
}

RefPtr<Sprite> CreateCostSmallIcon(const MsgCost& cost) {
  const auto& api = g_api_constants;
  const std::string& kind = cost.type_cost;
  // The small icon is the same for all items, whatever their cost_id. Unlike in CreateCostIcon(),
  // a legion seal has no icon here and gives null.
  if (kind == api.COST_ITEM) return CreateItemPicture("SOUL_S");
  if (kind == api.COST_GOLD) return CreateItemPicture("GOLD_S");
  if (kind == api.COST_FOOD) return CreateItemPicture("FOOD_S");
  if (kind == api.COST_RUNE) return CreateSmallRune();
  return nullptr;
}

RefPtr<Sprite> CreateUnitIcon(const MsgUnit* unit) {
  if (!unit) return nullptr;
  auto icon = SvImageFinder::GetUnitIcon_Normal(unit->icon_id);
  // Tiers count from 1 and columns from 0, so tier 3 takes column 2; tier 0 has no badge.
  if (unit->tier > 0) {
    SpriteAddSprite(icon.get(), AniFileResourceManager::Get()->GetAnifileData(kUnitIconFile),
                    {kTierRow, unit->tier - 1}, kTierBadge, {.z = 1});
  }
  return icon;
}

RefPtr<Sprite> CreateUnitIcon_Battle(std::string_view unit_id) {
  auto icon = CreateUnitIcon(GetUnitData(unit_id));
  // Scaling comes after the badge is attached and so applies to both.
  if (icon) icon->SetScale(SvImageFinder::kBattleScale);
  return icon;
}

Frame UnitKindFrame(std::string_view type_unit) {
  if (type_unit == g_api_constants.UNIT_MELEE) return kMeleeMark;
  // Whatever is neither melee nor range, an empty string included, gets the mage mark.
  return type_unit == g_api_constants.UNIT_RANGE ? kRangeMark : kMageMark;
}

RefPtr<Sprite> CreateEquipIcon(const EquipLook& look) {
  auto icon = _CreateEquipIcon(look);
  if (icon && look.special) {
    // A second copy with just the kind set: level 0 and the default grade keep digits and stars
    // out of it. Laid over the middle of the icon, it carries the shine, so the effect is not
    // started on the icon itself.
    const auto shine = _CreateEquipIcon({.kind = look.kind});
    SpriteAddSprite(icon.get(), shine, {kIconSize / 2, kIconSize / 2});
    EffectShineRepeatCreate(shine.get(), kEquipShine);
  }
  return icon;
}

RefPtr<Sprite> CreateEquipIcon(const MsgEquip& equip) {
  // Either flag is enough for both the shine and the special stars.
  return CreateEquipIcon({.kind = equip.type_equip,
                          .level = equip.enchant_level,
                          .grade = equip.grade,
                          .special = equip.is_unique || equip.is_chaos});
}
