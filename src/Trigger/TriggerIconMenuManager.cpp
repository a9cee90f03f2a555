/*
 * Keeps one icon menu on the current scene and passes icon requests on to it. The menu is held
 * weakly, as a layer of the scene owns it: once that layer is gone menu_ reads null, and the next
 * CreateIcon or ChangeIconType builds another, while erasing and showing do without. shown_ lives
 * here, so it outlasts any one menu.
 */
#include "Trigger/TriggerIconMenuManager.h"

#include <utility>

#include "Common/Navigation/SceneTags.h"
#include "Table/Trigger/TriggerMissionIconTable.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerIconMenu.h"
#include "animation/DesignSpace.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kSpareMapLayer = 6031;  // No scene has it at present.

// The main layers that can hold the icons, in order of preference.
constexpr struct {
  int tag;
  int z;
} kHosts[] = {{scene_tags::kMapLayer, 3}, {kSpareMapLayer, 1}, {scene_tags::kLegion.layer, 3}};

}  // namespace

TriggerIconMenuManager::~TriggerIconMenuManager() { ClearIcons(); }

void TriggerIconMenuManager::CreateIcon(const std::string& episode,
                                        const TriggerMissionIconInfo& row) {
  TriggerIconMenu* menu = _CreateMenu();
  if (!menu) return;
  menu->EraseButton(episode, row.key);
  menu->AddButton(episode, row);
  // The menu may have just been made, so the remembered visibility has to be applied to it again.
  _ShowIcon();
}

void TriggerIconMenuManager::EraseIcon(const std::string& episode, const std::string& chapter) {
  if (menu_) menu_->EraseButton(episode, chapter);
}

void TriggerIconMenuManager::ChangeIconType(const std::string& episode, const std::string& chapter,
                                            TRIGGER_ICON_TYPE type) {
  if (TriggerIconMenu* menu = _CreateMenu()) menu->ChageButtonType(episode, chapter, type);
}

void TriggerIconMenuManager::ShowIcon(bool shown) {
  if (std::exchange(shown_, shown) != shown) _ShowIcon();
}

void TriggerIconMenuManager::_ShowIcon() {
  if (menu_) menu_->ShowIcon(shown_);
}

void TriggerIconMenuManager::ClearIcons() {
  if (menu_) menu_->RemoveFromParent();
  menu_.reset();
}

engine::Vec2 TriggerIconMenuManager::GetMenuNextIconPoint() const {
  return menu_ ? menu_->GetNextIconPos() : engine::Vec2(50, 0.8f * ScreenHeight());
}

TriggerIconMenu* TriggerIconMenuManager::_CreateMenu() {
  if (!menu_) {
    const auto menu = engine::MakeRef<TriggerIconMenu>();
    menu->SetStartPoint({-0.45f * kScreenWidth, 0.3f * ScreenHeight()});
    // Remembered only once attached. menu_ owns nothing, so a menu that found no host is released
    // with the local reference and the next call tries again.
    if (_AutoAttach(menu)) menu_ = menu;
  }
  return menu_.get();
}

bool TriggerIconMenuManager::_AutoAttach(TriggerIconMenu* menu) {
  const engine::Scene* scene = TriggerScene();
  ENGINE_ASSERT(scene, "pNowScene is NULL!!");
  if (!scene) return false;
  for (const auto& [tag, z] : kHosts) {
    // The first host found decides, even if adding to it fails: with both the map and legion
    // layers present, the menu goes on the map layer.
    if (engine::Node* host = scene->GetChildByTag(tag)) return host->AddChild(menu, z) != nullptr;
  }
  ENGINE_ASSERT(false, "pNowNode is ERR");
  return false;
}
