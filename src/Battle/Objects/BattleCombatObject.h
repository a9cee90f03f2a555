// A figure of a replayed battle: a hero's card, the wall or the world boss.
// It turns the records of the report into tasks on its own queue, and decides nothing itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Battle/BattleTypes.h"
#include "Battle/Effects/BattleEffectCamera.h"
#include "Battle/Objects/InitData.h"
#include "Battle/Objects/MovementController.h"
#include "Battle/Objects/RenderController.h"
#include "Battle/Objects/StateManager.h"
#include "Battle/Tasks/BattleCombatObjectManager.h"
#include "engine/scene/Sprite.h"

class BattleSkillIconManager;
class BattleStatusEffectIconManager;

class BattleCombatObject : public engine::Sprite {
 public:
  // The object that is `node` or holds it; null when there is none.
  static BattleCombatObject* OwnerOf(engine::Node* node);

  // ---- What the report makes it do. Its kind of task manager decides what comes of each. ----

  virtual void Damage(const BattleSkillTargetData& /*hit*/) {}
  virtual void AddSheild(std::int64_t /*amount*/) {}
  void ForceMove(const InitData& target, const InitData& start, float duration, float delay);
  void BeginAttack() { tasks_->BeginAttack(id_); }
  void ProcessStatusEffect(const BattleEffectTurnData& tick) { tasks_->ProcessStatusEffect(tick); }
  void Attack(const BattleSkillTurnData& skill) { tasks_->Attack(skill); }
  void EndAttack() { tasks_->EndAttack(id_); }
  virtual void SetAnimation(std::string_view /*name*/, float /*mix_seconds*/, bool /*flag*/) {}

  // Called by the card manager, not by the engine.
  virtual void update(float dt);

  // ---- What it is ----

  const std::string& GetId() const { return id_; }
  virtual CombatObjectType GetType() const { return CombatObjectType::None; }
  virtual CARD_TEAM::Enum GetTeam() const { return CARD_TEAM::None; }
  virtual std::int64_t GetMaxHp() const { return 0; }
  virtual std::int64_t GetNowHp() const { return 0; }
  virtual std::int64_t GetNowShield() const { return 0; }
  virtual bool IsBoss() const { return false; }

  void SetState(BATTLE_OBJECT_STATE::Enum state) { states_.SetState(state); }
  BATTLE_OBJECT_STATE::Enum GetState() const { return states_.GetState(); }

  // ---- Where it stands ----

  // These change the rest pose, and the object with it.
  void SetInitPos(engine::Vec2 position, float scale, engine::Vec3 camera_eye);
  void SetInitVertexZ(float vertex_z);
  void SetInitZOrder(int z_order);
  const InitData& rest_pose() const { return rest_pose_; }

  InitData GetPose() const;
  // Leaves the z-order alone.
  void SetPose(const CardPose& pose);

  // ---- Its parts ----

  void ShowDecoration(bool shown);

  BattleCombatObjectManager& tasks() { return *tasks_; }
  RenderController& render_controller() { return *render_controller_; }
  MovementController& movement() { return movement_; }
  BattleEffectCamera& effect_camera() { return effect_camera_; }
  BattleStatusEffectIconManager& status_icons() { return *status_icons_; }
  BattleSkillIconManager* skill_icons() { return skill_icons_; }  // The wall has none.
  // Where effects and numbers take hold of it.
  engine::Node* pivot() { return pivot_; }

 protected:
  struct StateRule {
    BATTLE_OBJECT_STATE::Enum state;
    std::vector<BATTLE_OBJECT_STATE::Enum> next;
  };

  BattleCombatObject(std::string id, std::unique_ptr<BattleCombatObjectManager> tasks);

  // The steps from which each kind builds itself, once it has its size.
  void _CreateRenderController();
  void _CreateStatusIcons(engine::Node& holder);
  void _CreateSkillIcons(engine::Node& holder);
  void _CreatePivot(engine::Node* given = nullptr);

  template <typename State>
  void _InitState(const std::vector<StateRule>& rules) {
    for (const auto& [state, next] : rules) {
      states_.AddState(std::make_unique<State>(*this, state, next));
    }
    SetState(BATTLE_OBJECT_STATE::Idle);
  }

 private:
  std::string id_;
  InitData rest_pose_;
  StateManager<BATTLE_OBJECT_STATE::Enum> states_;
  BattleEffectCamera effect_camera_;
  std::unique_ptr<BattleCombatObjectManager> tasks_;
  std::unique_ptr<RenderController> render_controller_;
  MovementController movement_{*this};
  BattleStatusEffectIconManager* status_icons_ = nullptr;
  BattleSkillIconManager* skill_icons_ = nullptr;
  engine::Node* pivot_ = nullptr;
};
