/*
 * Works out the battlefield's image from a battle type and an area, and builds the layer that
 * shows it. SetBattlefield has to run before CreateBackgound, which takes its image from
 * GetImageName and so from the two stored strings. Marks on the ground are faded separately,
 * through a weak pointer.
 */
#include "Battle/BattleBackgroundManager.h"

#include <utility>

#include "Battle/BattleArt.h"
#include "Common/Settings/SvPathGetter.h"
#include "messages/Constants.h"

namespace {

constexpr char kDefaultImage[] = "Battle/BattleBG_PVP_01.jpg";

const char* GetFieldImage(std::string_view area) {
  const auto& words = g_api_constants;
  // Built at each call from the current words, then searched in order; an area that matches no row
  // gets the default image.
  const std::pair<std::string_view, const char*> images[] = {
      {words.AREA_COAST, "Battle/BattleBG_Beach_01.jpg"},
      {words.AREA_PLAIN, "Battle/BattleBG_Plain_01.jpg"},
      {words.AREA_FOREST, "Battle/BattleBG_Forest_01.jpg"},
      {words.AREA_DESERT, "Battle/BattleBG_Desert_01.jpg"},
      {words.AREA_MOUNTAIN, "Battle/BattleBG_Dragon_01.jpg"},
      {words.DUNGEON_CAVE, "Battle/BattleBG_Cave.jpg"},
      {words.DUNGEON_TOWER, "Battle/BattleBG_Steeple.jpg"},
      {words.DUNGEON_HEART, "Battle/BattleBG_Heart.jpg"},
      {words.DUNGEON_ABYSS, "Battle/BattleBG_Abyss.jpg"},
  };
  for (const auto& [name, image] : images) {
    if (name == area) return image;
  }
  return kDefaultImage;
}

}  // namespace

void BattleBackgroundManager::SetBattlefield(std::string_view battle_type, std::string_view area) {
  battle_type_ = battle_type;
  area_ = area;
}

std::string BattleBackgroundManager::GetImageName() const {
  const auto& words = g_api_constants;
  if (battle_type_ == words.BATTLE_PVE) return GetFieldImage(area_);
  if (battle_type_ == words.BATTLE_RAID) return "Battle/BattleBG_Raid_01.jpg";
  if (battle_type_ == words.BATTLE_ARENA) return "Battle/BattleBG_PVP_02.jpg";
  // These two go by the area as well, but through the path getter instead of the table above.
  if (battle_type_ == words.BATTLE_WORLD_BOSS || battle_type_ == words.BATTLE_CONQUEST) {
    return SvPathGetter::Get()->GetImageName("Battle", area_);
  }
  return kDefaultImage;
}

engine::RefPtr<BattleBackground> BattleBackgroundManager::CreateBackgound() const {
  return engine::MakeRef<BattleBackground>(GetImageName());
}

// Once the marks are destroyed the weak pointer yields null, which SetOpacityRecursive ignores.
void BattleBackgroundManager::ShowPlace() { SetOpacityRecursive(place_.get(), 255); }

void BattleBackgroundManager::HidePlace() { SetOpacityRecursive(place_.get(), 0); }
