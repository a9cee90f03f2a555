// Knows the class behind every kind of scene, and the loading screen that leads to it.
// The scene controller builds all its scenes through this.
#pragma once

#include "Common/Navigation/SceneFactory.h"

class LoadingSceneBase;

class SceneTable final : public SceneFactory {
 public:
  void StartLoading(SCENE_TYPE kind, const SceneData& data) override;

  ScenePtr Battle(const BattleSceneData& data) override;
  ScenePtr HeroCard(E_HEROCARD_VIEW view, const std::vector<MsgPickResult>& results) override;
  ScenePtr HeroGrowth(const HeroModel& hero) override;
  ScenePtr EquipPick(const std::vector<MsgEquip>& equips, bool premium) override;
  ScenePtr CubePick(const std::vector<MsgReward>& rewards, const std::string& kind) override;
  ScenePtr LevelUp() override;
  ScenePtr Arena(ArenaLeft on_left) override;
  ScenePtr ChampsReplay(const MsgChampsReplayInfo& replay) override;

 private:
  engine::WeakPtr<LoadingSceneBase> loading_;
};
