/*
 * Changes go through the factory's loading screen, while pushes stack scenes on the director and
 * are counted in push_count_. The count decides what a change means: above zero it only pops one
 * scene, at zero it records the kind and starts loading. The named pushes have the factory build a
 * scene and do nothing without one. remembered_ notes who pushed, so that a screen can tell when
 * it runs again.
 */
#include "Common/Navigation/SceneController.h"

#include <utility>

#include "engine/core/Director.h"

namespace {

using engine::Director;
using engine::Transition;

constexpr float kPushSeconds = 0.5f;

}  // namespace

SceneController& SceneController::sharedSceneController() {
  CreateInstance();
  return *Get();
}

void SceneController::SceneChange(SCENE_TYPE kind, const SceneData& data) {
  if (ScenePop()) return;
  // A battle cannot be gone back to: its data went with its scene.
  if (kind == SCENE_BATTLE && !std::holds_alternative<BattleSceneData>(data)) kind = SCENE_CITY;
  // Asking for the current kind again keeps the previous one: city, world map, world map still
  // goes back to the city.
  if (kind != current_kind_) previous_kind_ = current_kind_;
  current_kind_ = kind;
  if (factory_ && kind != SCENE_HEROCARD) factory_->StartLoading(kind, data);
}

void SceneController::ReturnToTitle() {
  // Each SceneChange would end just one pushed scene, so the stack is emptied before the title is
  // asked for.
  while (ScenePop()) {
  }
  SceneChange(SCENE_TITLE);
}

bool SceneController::ScenePop() {
  if (push_count_ == 0) return false;
  --push_count_;
  Director::Get().PopScene();
  return true;
}

void SceneController::ScenePush(SCENE_TYPE kind, engine::RefPtr<engine::Scene> scene) {
  ++push_count_;
  // Read before the push, while the pusher still runs. With null for a battle, IsRunningScene goes
  // by the count alone.
  remembered_ = kind == SCENE_BATTLE ? nullptr : Director::Get().GetRunningScene();
  Director::Get().PushScene(std::move(scene), Transition::Fade(kPushSeconds));
}

void SceneController::ScenePushCustom(SCENE_TYPE /*kind*/, engine::RefPtr<engine::Scene> scene,
                                      PushEffect effect) {
  ++push_count_;
  SetRunningScene();
  Director::Get().PushScene(std::move(scene), effect == PushEffect::CrossFade
                                                  ? Transition::CrossFade(kPushSeconds)
                                                  : Transition::TilesOff(kPushSeconds));
}

void SceneController::PushBattle(const BattleSceneData& data) {
  if (factory_) ScenePush(SCENE_BATTLE, factory_->Battle(data));
}

void SceneController::PushHeroCard(E_HEROCARD_VIEW view,
                                   const std::vector<MsgPickResult>& results) {
  if (factory_) ScenePush(SCENE_HEROCARD, factory_->HeroCard(view, results));
}

void SceneController::PushHeroGrowth(const HeroModel& hero) {
  if (factory_) ScenePush(SCENE_HEROCARD, factory_->HeroGrowth(hero));
}

void SceneController::PushEquipPick(const std::vector<MsgEquip>& equips, bool premium) {
  if (factory_) ScenePush(SCENE_EQUIPPICK, factory_->EquipPick(equips, premium));
}

void SceneController::PushCubePick(const std::vector<MsgReward>& rewards, const std::string& kind) {
  if (factory_) ScenePush(SCENE_CUBEPICK, factory_->CubePick(rewards, kind));
}

void SceneController::PushLevelUp() {
  if (factory_) ScenePush(SCENE_LEVELUP, factory_->LevelUp());
}

void SceneController::PushArena(SceneFactory::ArenaLeft on_left) {
  if (factory_) {
    ScenePushCustom(SCENE_CUBEPICK, factory_->Arena(std::move(on_left)), PushEffect::TilesOff);
  }
}

void SceneController::PushChampsReplay(const MsgChampsReplayInfo& replay) {
  if (factory_) ScenePush(SCENE_CHAMPSREPLAY, factory_->ChampsReplay(replay));
}

bool SceneController::IsRunningScene() const {
  // When A pushes B and B ends, A runs at count 1: this match is what tells it so, as the count
  // would say no.
  if (remembered_ && remembered_.get() == Director::Get().GetRunningScene()) return true;
  return push_count_ == 0;
}

void SceneController::SetRunningScene() { remembered_ = Director::Get().GetRunningScene(); }
