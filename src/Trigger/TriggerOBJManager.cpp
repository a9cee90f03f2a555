/*
 * Keeps the clicks, marker focus and events that pass between screens and triggers. Focus changes
 * are stored per object and queued as commands; Update later drains the queue and looks up each
 * node by its tag in the scene of that moment. Clicks and events wait here until a condition asks
 * for them, which uses them up.
 */
#include "Trigger/TriggerOBJManager.h"

#include <algorithm>
#include <utility>

#include "Common/Navigation/SceneTags.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Trigger/SvTriggerManager.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kMarkerZ = 80000;
constexpr float kSmallMarker = 0.7f;

// Empty for no marker.
std::string_view MarkerFile(TriggerOBJActionData focus) {
  // The flags are tested in this order, so with both ring and up set the ring is chosen.
  if (focus.ring) return "Tutorial/tutorial_select_point/tutorial_sel_ring.tln";
  if (focus.pointer) return "Tutorial/tutorial_select_point/tutorial_sel_point.tln";
  if (focus.pointer_with_ring) return "Tutorial/tutorial_select_point/tutorial_sel_point_ring.tln";
  if (focus.up) return "Tutorial/tutorial_select_point/tutorial_sel_point_up.tln";
  return {};
}

struct MarkerPlace {
  engine::Vec2 position{};  // In the space of the object's node.
  float scale = 1;
};

// Buttons are drawn around their origin. These objects are not.
MarkerPlace PlaceOfMarker(int id) {
  using namespace TriggerOBJId;
  switch (id) {
    case RUNE_USE_WIN_OK_BTN: return {{30, 15}};
    case BUILDING_PALACE:
    case BUILDING_BARRACKS: return {{65, -20}};
    case BUILDING_TAVERN: return {{75, -20}};
    case BUILDING_KNIGHT_HALL:
    case BUILDING_GUILD: return {{93, -20}};
    case BUILDING_WAREHOUSE:
    case BUILDING_LAB: return {{73, -20}};
    case BUILDING_FORT: return {{90, -20}};
    case BUILDING_ASSEMBLY: return {{80, -20}};
    case BUILDING_PRISON: return {{70, -20}};
    case BUILDING_ASSEMBLY_REQ_REQ1_BTN:
    case HERODETAILVIEW_WEAPON_BTN: return {{60, -60}};
    case HERO_MYHERO_FIRSTHERO: return {{70, -70}, kSmallMarker};
    case BUILDING_TAVERN_VISITOR_CITYGUARDS: return {{300, -80}, kSmallMarker};
    case HOME_BTN: return {{40, -50}};
    case CITY_INFO_BTN: return {{kScreenCenterX, -50}};
    case HERODETAILVIEW_POW_BTN:
    case HERODETAILVIEW_ATK_BTN:
    case HERO_MASTERY_BANSEE_BTN: return {{180, -80}};
    case HERODETAILVIEW_POW_WIN:
    case HERODETAILVIEW_ATK_WIN: return {ToEngine(ScreenCenter())};
    case HERODETAILVIEW_ITEMINFO_WEAPON_TAB: return {{0, 300}};
    case HERODETAILVIEW_ARMY_BTN: return {{60, 60}};
    case LEGION_ARENA_FRIENDLYMEM_BTN: return {{120, -90}};
    case LAND_COAST: return {{40, 50}};
    case WORLD_AREA_COAST1_TAB:
    case WORLD_AREA_COAST2_TAB:
    case WORLD_AREA_COAST3_TAB:
    case WORLD_AREA_COAST4_TAB: return {{200, -120}, kSmallMarker};
    case WORLD_AREA_FIELD_FIRSTSPAWN: return {{130, 150}};
    default: return {};
  }
}

}  // namespace

void TriggerOBJManager::SetTriggerOBJ(int id) {
  // A new id has no focus yet, so nothing is queued. For a known id the stored focus is queued
  // again, which puts the marker on a node that was rebuilt under the same tag.
  const auto [object, is_new] = objects_.try_emplace(id);
  if (!is_new) _StoreCommand(id, object->second.focus);
}

void TriggerOBJManager::SetClicked(int id) {
  const auto* triggers = SvTriggerManager::Get();
  if (triggers && triggers->IsSuspended()) return;
  // Creates the entry if need be, so a click on an id that was never registered is remembered too.
  objects_[id].clicked = true;
}

bool TriggerOBJManager::IsDirty(int id) {
  const auto object = objects_.find(id);
  // Looks up without inserting. The exchange clears the flag as it is read, so a second call
  // returns false until the next click.
  return object != objects_.end() && std::exchange(object->second.clicked, false);
}

void TriggerOBJManager::UnSelectAll() {
  for (auto& [id, object] : objects_) object.clicked = false;
}

void TriggerOBJManager::SetAction(int id, TriggerOBJActionData focus) {
  const auto [object, is_new] = objects_.try_emplace(id);
  object->second.focus = focus;
  // For an id seen for the first time the focus is just stored; the command follows when
  // SetTriggerOBJ registers it.
  if (!is_new) _StoreCommand(id, focus);
}

void TriggerOBJManager::HideObjAll() {
  // Must come first: _StoreCommand keeps a command that is already waiting, so a marker still
  // queued would win over the empty focus stored below.
  commands_.clear();
  for (auto& [id, object] : objects_) {
    object.focus = {};
    _StoreCommand(id, object.focus);
  }
}

void TriggerOBJManager::Update() {
  // The queue is emptied before the loop starts, so a command stored while these run waits for the
  // next Update.
  for (const auto& [id, focus] : std::exchange(commands_, {})) _Action(id, focus);
}

void TriggerOBJManager::_Action(int id, TriggerOBJActionData focus) {
  engine::Scene* scene = TriggerScene();
  ENGINE_ASSERT(scene, "pRunningScene is NULL!!");
  if (!scene) return;
  // Outside the city that button leads back, not out to the world.
  if (id == TriggerOBJId::MAINMENU_PIONEER_BTN && scene->GetTag() != scene_tags::kCity.scene) {
    return;
  }
  engine::Node* node = FindNodeByTag(scene, id);
  // The command is spent even though nothing was drawn. The focus stays in objects_, and
  // registering the id again queues it once more.
  if (!node) return;

  const std::string_view file = MarkerFile(focus);
  if (file.empty()) {
    // Markers add up on a node, and none may outlast the end of the focus.
    while (engine::Node* marker = node->GetChildByTag(kMarkerTag)) marker->RemoveFromParent();
    return;
  }
  const MarkerPlace place = PlaceOfMarker(id);
  SvFxBase* marker = node->AddChild(SvFileCreator::CreateFx(file), kMarkerZ, kMarkerTag);
  marker->SetPosition(place.position);
  marker->SetScale(place.scale);
}

void TriggerOBJManager::SetEvent(std::string_view name, std::string_view param) {
  // Equal events are not merged: two with the same name and parameter satisfy two calls of
  // IsEventDirty.
  events_.push_back({.name = std::string(name), .param = std::string(param)});
}

bool TriggerOBJManager::IsEventDirty(std::string_view name, std::string_view param) {
  const auto found = std::ranges::find_if(
      events_, [&](const auto& event) { return event.name == name && event.param == param; });
  if (found == events_.end()) return false;
  events_.erase(found);
  return true;
}
