/*
 * Holds the episodes by name together with the services they share, and drives them all from one
 * update per frame. StartScene and EndScene keep the list of entered scenes, and Update does its
 * work only while that list holds exactly one and the manager is not suspended. In a pass the
 * episodes are stepped first, then the clickable objects, then the hero event talks. The free
 * functions at the end let callers reach the manager without checking that it exists.
 */
#include "Trigger/SvTriggerManager.h"

#include <algorithm>

#include "Common/Navigation/SceneTags.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Talk/HeroEventTalkTable.h"
#include "Trigger/SvTriggerDataChecker.h"
#include "Trigger/TriggerIconMenuManager.h"
#include "Trigger/TriggerIntroWindowCreator.h"
#include "Trigger/TriggerOBJManager.h"
#include "Trigger/TriggerSetManager.h"
#include "Trigger/TriggerWindowCreator.h"

// Each is its own singleton for as long as the manager lives.
struct SvTriggerManager::Companions {
  TriggerOBJManager objects;
  TriggerTableHolder tables;
  TriggerIconMenuManager icons;
  TriggerWindowCreator windows;
  TriggerIntroWindowCreator intros;
  SvTriggerDataChecker quests;
};

SvTriggerManager::SvTriggerManager() : companions_(std::make_unique<Companions>()) {}

// Companions is complete only in this file, so the destructor has to be defined here. The episodes
// are declared after the companions and are therefore destroyed first, while the services still
// exist.
SvTriggerManager::~SvTriggerManager() = default;

void SvTriggerManager::Start() {
  for (const auto& [name, episode] : episodes_) episode->Start();
}

void SvTriggerManager::Update(float dt) {
  // While one scene replaces another the list can hold two scenes or none, and no trigger is
  // stepped until it is back to one.
  if (_IsPaused() || suspended_) return;
  for (const auto& [name, episode] : episodes_) episode->Update(dt);
  companions_->objects.Update();
  if (auto* hero_events = HeroEventTalkTable::Get()) hero_events->Update(dt);
}

void SvTriggerManager::StartScene(engine::Scene* scene) {
  open_scenes_.push_back(scene);
  if (scene) current_scene_ = scene;
  // The city gets its mission icons afresh on every entry.
  if (scene && scene->GetTag() == scene_tags::kCity.scene) {
    for (const auto& [name, episode] : episodes_) episode->ResetUI();
  }
}

void SvTriggerManager::EndScene(const engine::Scene* scene) {
  // The pointer is only compared, so a scene that was never listed changes nothing.
  std::erase(open_scenes_, scene);
  // If the next scene has already been entered, the list is not empty and the icons stay.
  if (open_scenes_.empty()) ClearUI();
}

void SvTriggerManager::ClearUI() { companions_->icons.ClearIcons(); }

void SvTriggerManager::AddTriggerEpisode(const std::string& name, const ChapterStates* chapters,
                                         bool redraw) {
  // Returning here also protects the progress of a held episode from the chapters passed in.
  if (episodes_.contains(name)) return;
  const auto episode = episodes_[name] = engine::MakeRef<TriggerSetManager>(name);
  if (chapters) episode->SetTriggerSetDataMap(*chapters, redraw);
}

TriggerSetManager* SvTriggerManager::GetTriggerSetManager(std::string_view name) const {
  const auto found = episodes_.find(name);
  return found == episodes_.end() ? nullptr : found->second.get();
}

bool SvTriggerManager::IsAllClosed(std::string_view name) const {
  const TriggerSetManager* episode = GetTriggerSetManager(name);
  return !episode || episode->IsAllClosed();
}

bool SvTriggerManager::IsAllEnd() const {
  // Also true when no episode is held.
  return std::ranges::all_of(episodes_,
                             [](const auto& entry) { return entry.second->progress().IsEnd(); });
}

std::vector<EpisoderReservedSaveTag> SvTriggerManager::GetReserveSaveTag(int key) const {
  std::vector<EpisoderReservedSaveTag> tags;
  for (const auto& [name, episode] : episodes_) {
    tags.push_back({.episode = name, .tag = episode->GetReserveSaveTag(key)});
  }
  return tags;
}

void SvTriggerManager::ResetReserveSaveTag(int key) {
  for (const auto& [name, episode] : episodes_) episode->ResetReserveSaveTag(key);
}

void UpdateTriggers(float dt) {
  if (auto* triggers = SvTriggerManager::Get()) triggers->Update(dt);
}

engine::Scene* TriggerScene() {
  const auto* triggers = SvTriggerManager::Get();
  return triggers ? triggers->current_scene() : nullptr;
}
