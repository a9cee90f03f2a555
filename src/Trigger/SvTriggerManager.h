// The root of the tutorial and story engine: it holds the episodes and the engine's other services,
// knows the scene that they work on, and steps them from the logic of the scenes that run triggers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Util/Singleton.h"
#include "Trigger/TriggerChapterData.h"
#include "engine/scene/Scene.h"

class TriggerSetManager;

struct EpisoderReservedSaveTag {
  std::string episode;
  std::string tag;
};

class SvTriggerManager : public Sv::Singleton<SvTriggerManager> {
 public:
  SvTriggerManager();
  ~SvTriggerManager() override;

  // Starts the episodes that the login has registered. Needs the data tables.
  void Start();
  void Update(float dt);

  // The engine runs only while exactly one game scene is entered.
  void StartScene(engine::Scene* scene);
  void EndScene(const engine::Scene* scene);
  // Where dialogues, windows and markers go. Null between scenes.
  engine::Scene* current_scene() const { return current_scene_.get(); }
  void SetCurrentScene(engine::Scene* scene) { current_scene_ = scene; }
  // Set for a battle that is no part of the tutorial, and cleared by the next scene to be made.
  bool IsSuspended() const { return suspended_; }
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  void ClearUI();

  // An episode that is already held stays as it is.
  void AddTriggerEpisode(const std::string& name, const ChapterStates* chapters, bool redraw);
  TriggerSetManager* GetTriggerSetManager(std::string_view name) const;

  // True when NONE of the episode's chapters is closed, or the episode is not held.
  bool IsAllClosed(std::string_view name) const;
  // No action is pending, so a popup would cover no tutorial step.
  bool IsAllEnd() const;

  // One entry for every episode, with an empty tag where it has reserved none.
  std::vector<EpisoderReservedSaveTag> GetReserveSaveTag(int key) const;
  void ResetReserveSaveTag(int key);

 private:
  struct Companions;

  bool _IsPaused() const { return open_scenes_.size() != 1; }

  std::unique_ptr<Companions> companions_;
  std::map<std::string, engine::RefPtr<TriggerSetManager>, std::less<>> episodes_;
  engine::WeakPtr<engine::Scene> current_scene_;
  // Not a count: the title screen replaces the manager, and a scene may leave that it never saw.
  std::vector<const engine::Scene*> open_scenes_;
  bool suspended_ = false;
};

// These do nothing, or give null, while there is no manager.
void UpdateTriggers(float dt);
engine::Scene* TriggerScene();
