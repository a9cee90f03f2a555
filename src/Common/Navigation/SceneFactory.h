// Builds scenes for the scene controller. The scenes tie the features together and so stand above
// them; through this interface a feature can show one without knowing its class.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Navigation/SceneData.h"
#include "engine/core/Ref.h"
#include "messages/Fwd.h"

namespace engine {
class Scene;
}
struct HeroModel;

class SceneFactory {
 public:
  using ScenePtr = engine::RefPtr<engine::Scene>;

  virtual ~SceneFactory() = default;

  // Replaces the running scene by the loading screen that leads to `kind`.
  virtual void StartLoading(SCENE_TYPE kind, const SceneData& data) = 0;

  // The scenes that are pushed.
  virtual ScenePtr Battle(const BattleSceneData& data) = 0;
  virtual ScenePtr HeroCard(E_HEROCARD_VIEW view, const std::vector<MsgPickResult>& results) = 0;
  virtual ScenePtr HeroGrowth(const HeroModel& hero) = 0;
  virtual ScenePtr EquipPick(const std::vector<MsgEquip>& equips, bool premium) = 0;
  virtual ScenePtr CubePick(const std::vector<MsgReward>& rewards, const std::string& kind) = 0;
  virtual ScenePtr LevelUp() = 0;
  // Told, once the arena's window has finished, how many seconds remain until the next fight.
  using ArenaLeft = std::function<void(int fight_wait)>;
  virtual ScenePtr Arena(ArenaLeft on_left) = 0;
  virtual ScenePtr ChampsReplay(const MsgChampsReplayInfo& replay) = 0;
};
