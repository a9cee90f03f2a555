/*
 * Keeps the mission icons of all episodes in one column and opens a chapter's window when its icon
 * is tapped. Adding or erasing a button rearranges the column first and then has the scene's
 * layers reset their UI, so that they see the new length.
 */
#include "Trigger/TriggerIconMenu.h"

#include "Common/Navigation/SceneLayer.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPIManager.h"
#include "Table/Trigger/TriggerMissionIconTable.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerWindowCreator.h"

namespace {

constexpr engine::Vec2 kFirstIcon{25, -25};
constexpr engine::Vec2 kIconStep{0, -170};
constexpr engine::Vec2 kHiddenOffset{-500, 0};

// Index 0 is at (25, -25), and index 2 is 340 lower, at (25, -365).
engine::Vec2 IconPosition(std::size_t index) {
  return kFirstIcon + kIconStep * static_cast<float>(index);
}

}  // namespace

TriggerIconMenu::TriggerIconMenu() { RegisterTriggerObject(nullptr, TriggerOBJId::TRIGGER_ICON); }

void TriggerIconMenu::AddButton(const std::string& episode, const TriggerMissionIconInfo& row) {
  // The lookup inserts a null entry for a new key, and the reference lets the new button be stored
  // straight into it. A button that exists is kept.
  TriggerIconButton*& button = buttons_[episode + row.key];
  if (button) return;
  button = AddChild(engine::MakeRef<TriggerIconButton>(
      row, [episode, chapter = row.key] { OnClickedCallBack(episode, chapter); }));
  // The map is sorted by key, so a new button may land in the middle and move those after it.
  _Arrange();
  _UpdateGameSceneUI();
}

void TriggerIconMenu::EraseButton(const std::string& episode, const std::string& chapter) {
  // Taking the entry out of the map first lets _Arrange close the gap it leaves.
  const auto entry = buttons_.extract(episode + chapter);
  if (!entry) return;
  RemoveChild(entry.mapped());
  _Arrange();
  _UpdateGameSceneUI();
}

void TriggerIconMenu::ChageButtonType(const std::string& episode, const std::string& chapter,
                                      TRIGGER_ICON_TYPE type) {
  const auto found = buttons_.find(episode + chapter);
  if (found != buttons_.end()) found->second->SetType(type);
}

void TriggerIconMenu::SetStartPoint(engine::Vec2 point) {
  start_point_ = point;
  SetPosition(point);
}

void TriggerIconMenu::ShowIcon(bool shown) {
  // Hiding moves the whole column 500 to the left of its start point, and the buttons stay in
  // place within it.
  SetPosition(shown ? start_point_ : start_point_ + kHiddenOffset);
}

// A button's icon stands half a screen from the button's own position.
engine::Vec2 TriggerIconMenu::GetNextIconPos() const {
  // Since indices start at 0, the number of buttons is the index of the next free place.
  return ToWorld({}) + GetContentSize().Center() + IconPosition(buttons_.size());
}

void TriggerIconMenu::_Arrange() {
  std::size_t index = 0;
  for (const auto& [key, button] : buttons_) button->SetPosition(IconPosition(index++));
}

// The menu bar continues the column with buttons of its own.
void TriggerIconMenu::_UpdateGameSceneUI() {
  const engine::Scene* scene = TriggerScene();
  if (!scene) return;
  // Walks a copy, so a layer may add or remove children of the scene while it resets.
  for (const auto& child : std::vector(scene->GetChildren())) {
    if (auto* layer = dynamic_cast<SceneLayer*>(child.get())) layer->ResetUI();
  }
}

void TriggerIconMenu::OnClickedCallBack(const std::string& episode, const std::string& chapter) {
  // A tap dropped here is not reported as a click either, so no trigger reacts to it.
  if (SvNetAPIManager::Get()->IsIn(NetApiType::Game)) return;
  TriggerWindowCreator::Get()->CreateWin(episode, chapter);
  PlayEffectSound(EFFECT_SOUND_TYPE::TabSelect);
  ReportTriggerClick(TriggerOBJId::TRIGGER_ICON);
}
