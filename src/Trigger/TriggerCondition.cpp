/*
 * Answers whether a condition holds right now. CheckCondition finds the row and picks a test by
 * its kind: chapter flags and tags come from the owning episode, clicks and events from the object
 * manager, and the rest from the lord, the added quests and the current scene. Tests that ask
 * IsDirty can use up the report they find, so the order of the tests matters.
 */
#include "Trigger/TriggerCondition.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneLayer.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Util/StringUtil.h"
#include "Common/Util/TriggerOBJIdHolder.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/SvTriggerDataChecker.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerOBJManager.h"
#include "Trigger/TriggerSetManager.h"
#include "engine/platform/Log.h"

namespace {

using SARVOTH::StringUtil::ToNum;

struct NamedNumber {
  std::string_view name;
  int number;
};

constexpr NamedNumber kSceneTags[] = {
    {"TITLE", scene_tags::kTitle.scene},    {"CITY", scene_tags::kCity.scene},
    {"WORLD", scene_tags::kWorldMap.scene}, {"LEGION", scene_tags::kLegion.scene},
    {"BATTLE", scene_tags::kBattle.scene},
};
static_assert(std::size(kSceneTags) == 5);

constexpr int kBuildingWindowMode = 2;
// These numbers are compared with the mode that the city's layer reports, so they have to change
// together with it.
constexpr NamedNumber kCityModes[] = {
    {"CITY_MAIN", 0},
    {"CITY_BUILDING", 1},
    {"CITY_BUILDING_WINDOW", kBuildingWindowMode},
    {"CITYINFO", 5},
};
static_assert(std::size(kCityModes) == 4);

// Each name stands for one tab of one building, and both have to match.
constexpr struct {
  std::string_view name;
  CitySlot slot;
  int tab;
} kBuildingTabs[] = {
    {"CITY_TAVERN_FIND", CitySlot::Tavern, 1},
    {"CITY_BARRACK_SUPPLY", CitySlot::Barracks, 1},
    {"CITY_GUILD_DEV", CitySlot::Territory, 0},
    {"CITY_WAREHOUSE_DEV", CitySlot::Warehouse, 0},
};

// Null unless the current scene is of that kind.
const SceneLayer* CurrentLayer(SceneTags tags) {
  const engine::Scene* scene = TriggerScene();
  if (!scene || scene->GetTag() != tags.scene) return nullptr;
  // The layer can be absent even in the right scene, so callers test the result for null.
  return scene->GetChildByTag<SceneLayer>(tags.layer);
}

bool IsCityStep(const SceneLayer& city, std::string_view name) {
  for (const auto& [mode_name, mode] : kCityModes) {
    // A mode name is decided here alone: CITY_MAIN in mode 1 is false at once and never reaches
    // the tabs.
    if (mode_name == name) return city.GetMode() == mode;
  }
  // A tab counts only while the building window is open. CITY_TAVERN_FIND holds in mode 2 with tab
  // 1 of the tavern open, but not in mode 1.
  if (city.GetMode() != kBuildingWindowMode) return false;
  for (const auto& [tab_name, slot, tab] : kBuildingTabs) {
    if (tab_name == name) return city.IsBuildingTabOpen(slot, tab);
  }
  return false;
}

}  // namespace

bool TriggerCondition::CheckCondition(std::string_view id) const {
  const TriggerTables* tables = owner_.tables();
  const auto* row = tables ? tables->conditions.GetTriggerConditionInfo(id) : nullptr;
  // Without tables, too, the id is tested as a tag.
  return row ? CheckCondition(*row) : owner_.CheckTag(id);
}

bool TriggerCondition::CheckCondition(const TriggerConditionInfo& row) const {
  const std::string_view param = row.param;
  switch (row.kind) {
    using enum TriggerConditionFunction::Enum;
    // Holds as long as none of the episode's chapters has been closed.
    case CheckStart: return owner_.IsAllClosed();
    case CheckStartChapter: return _Check_IsStartChpater(param);
    case CheckReadyChapter: return _Check_IsReadyChpater(param);
    case CheckEndChapter: return _Check_IsEndChpater(param);
    case CheckActionTag: return owner_.CheckTag(param);
    case CheckLordLvAbove: return _Check_LordLvAbove(param);
    case CheckScene: return _Check_Scene(param);
    case CheckOBJ: return _Check_OBJ(TriggerOBJIdHolder::GetID(param));
    case CheckEndQuest: return _Check_EndQuest(param);
    case CheckCoastFieldBoss: return _Check_CoastFieldBoss(param);
    case CheckBattleWallEffect: return _Check_OBJ(TriggerOBJId::BATTLE_WALL_EFFECT);
    case CheckBattleTurn: return _Check_BattleTurn(param);
    case IsNotSaveTag: return _Check_NotSaveTag();
    case IsNotSaveTag_IsAcivateChapter: return _Check_NotSaveTag() && _Check_IsStartChpater(param);
    // These kinds never hold, so a trigger with one of them does not run.
    case CheckHire:
    case ForceFalse:
    case None: break;
  }
  return false;
}

const TriggerChapterData* TriggerCondition::_Chapter(std::string_view name) const {
  return owner_.GetTriggerChapterDataMap().Get(name);
}

bool TriggerCondition::_Check_IsStartChpater(std::string_view chapter) const {
  const TriggerChapterData* state = _Chapter(chapter);
  // Looks only at the activated flag, so a closed chapter still passes while that flag is set.
  return state && state->activated;
}

bool TriggerCondition::_Check_IsReadyChpater(std::string_view chapter) const {
  const TriggerChapterData* state = _Chapter(chapter);
  // The chapter itself may already be activated. What blocks it is being closed, or another
  // chapter that is activated and not closed.
  return state && !state->closed && !owner_.IsStartedChapter(chapter);
}

bool TriggerCondition::_Check_IsEndChpater(std::string_view chapter) const {
  const TriggerChapterData* state = _Chapter(chapter);
  return state && state->closed;
}

bool TriggerCondition::_Check_NotSaveTag() const { return owner_.save_tag().empty(); }

bool TriggerCondition::_Check_LordLvAbove(std::string_view level) {
  // The limit is included: for "10", a lord of level 10 passes and one of level 9 does not.
  // Without a lord the level is never read.
  return Game().HasLord() && Game().lord().level >= ToNum(level);
}

bool TriggerCondition::_Check_Scene(std::string_view name) {
  const engine::Scene* scene = TriggerScene();
  ENGINE_ASSERT(scene, "pRunningScene is NULL!!");
  if (!scene) return false;
  for (const auto& [scene_name, tag] : kSceneTags) {
    // A scene name is settled by the tag alone. Names not in the table are taken as steps within
    // the city and fail in any other scene.
    if (scene_name == name) return scene->GetTag() == tag;
  }
  const SceneLayer* city = CurrentLayer(scene_tags::kCity);
  return city && IsCityStep(*city, name);
}

bool TriggerCondition::_Check_OBJ(int id) {
  auto* objects = TriggerOBJManager::Get();
  return objects && objects->IsDirty(id);
}

bool TriggerCondition::_Check_EndQuest(std::string_view quest) {
  const auto* quests = SvTriggerDataChecker::Get();
  // False without a checker, although the checker itself reports an unknown quest as complete.
  return quests && quests->IsCompleteQuest(quest);
}

bool TriggerCondition::_Check_CoastFieldBoss(std::string_view field) {
  auto* objects = TriggerOBJManager::Get();
  return objects && objects->IsEventDirty(trigger_events::kAppearCoastFieldBoss, field);
}

bool TriggerCondition::_Check_BattleTurn(std::string_view turn) {
  const SceneLayer* battle = CurrentLayer(scene_tags::kBattle);
  // Compares the turns that remain, not those played. The turn is compared first, so a report is
  // not consumed too early: for "3" with 4 turns remaining, the test fails and BATTLE_TURN is left
  // untouched.
  return battle && battle->GetRemainingTurns() == ToNum(turn) &&
         _Check_OBJ(TriggerOBJId::BATTLE_TURN);
}
