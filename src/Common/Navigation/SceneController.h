// Switches between the game's screens. A scene is either changed to, through a loading screen, or
// pushed over the running one until it goes back. Screens reach the controller as `Scenes()`.
#pragma once

#include "Common/Navigation/SceneData.h"
#include "Common/Navigation/SceneFactory.h"
#include "Common/Util/Singleton.h"
#include "engine/scene/Scene.h"

class SceneController : public Sv::Singleton<SceneController> {
 public:
  enum class PushEffect { CrossFade, TilesOff };

  // Without a factory the controller keeps its books but has nothing to show.
  explicit SceneController(SceneFactory* factory = nullptr) : factory_(factory) {}

  static SceneController& sharedSceneController();

  // While a scene is pushed this only pops it, whatever `kind` is.
  void SceneChange(SCENE_TYPE kind, const SceneData& data = {});
  // Ends a pushed scene, or else changes to the previous kind.
  void SceneBack() { SceneChange(previous_kind_); }
  // Goes to the title however many scenes are pushed.
  void ReturnToTitle();

  void ScenePush(SCENE_TYPE kind, engine::RefPtr<engine::Scene> scene);
  void ScenePushCustom(SCENE_TYPE kind, engine::RefPtr<engine::Scene> scene, PushEffect effect);

  void PushBattle(const BattleSceneData& data);
  void PushHeroCard(E_HEROCARD_VIEW view, const std::vector<MsgPickResult>& results);
  void PushHeroGrowth(const HeroModel& hero);
  void PushEquipPick(const std::vector<MsgEquip>& equips, bool premium = false);
  void PushCubePick(const std::vector<MsgReward>& rewards, const std::string& kind);
  void PushLevelUp();
  void PushArena(SceneFactory::ArenaLeft on_left = {});
  void PushChampsReplay(const MsgChampsReplayInfo& replay);

  // Whether the scene that did the last push runs (again). It still does on the frame of the push.
  bool IsRunningScene() const;
  // For a pushed scene that pushes others: makes it the one that IsRunningScene waits for.
  void SetRunningScene();

  // The kind of the last change asked for, whatever that showed, and the one before it.
  SCENE_TYPE current_kind() const { return current_kind_; }
  SCENE_TYPE previous_kind() const { return previous_kind_; }

 private:
  bool ScenePop();

  SceneFactory* factory_;
  engine::WeakPtr<engine::Scene> remembered_;
  SCENE_TYPE previous_kind_ = SCENE_NONE;
  SCENE_TYPE current_kind_ = SCENE_TITLE;
  int push_count_ = 0;
};

inline SceneController& Scenes() { return SceneController::sharedSceneController(); }
