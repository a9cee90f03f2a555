// Runs the skills, status ticks, volleys, traps and flashes of a battle, one after another.
// It lives as long as the battle's main layer, which updates it.
#pragma once

#include <string>
#include <vector>

#include "Battle/BattleTypes.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Util/Singleton.h"
#include "Fx/SvActionManager.h"
#include "engine/scene/Node.h"

// One hit, the same for every target.
struct SkillDamageInfo {
  int damage = 0;
  int hp_left = 0;
  int shield_left = 0;
};

class BattleSkillManager : public Sv::Singleton<BattleSkillManager> {
 public:
  // The layer on which skill windows appear.
  void SetMainLayer(engine::Node* layer) { main_layer_ = layer; }
  engine::Node* main_layer() const { return main_layer_.get(); }

  void CreateSkill(BattleSkillTurnData use);
  void CreateStatusEffect(BattleEffectTurnData tick);
  void CreateCatapultEffect(BattleCatapultInfo catapult);
  void CreateTrapEffect(BattleTrapInfo trap);
  // The attack-up flash of the side that won the duel.
  void CreateManToManEffect(CARD_TEAM::Enum team);

  // Skills that no turn of the report describes. A parallel one does not wait for the others.
  void CreateUnitAttack(std::string actor_id, std::vector<BattleSkillTargetData> targets,
                        bool parallel);
  void CreateSkill(std::string skill_id, std::string actor_id,
                   std::vector<BattleSkillTargetData> targets, bool parallel);
  // On every object of a side.
  void CreateSkill(std::string skill_id, std::string actor_id, CARD_TEAM::Enum team,
                   const SkillDamageInfo& damage, bool parallel);

  void Update(float dt) { actions_.Update(dt); }
  // Lets go of the main layer. What is still queued goes with the manager.
  void Clear() { main_layer_ = nullptr; }

  bool IsEmpty() const { return actions_.IsEmpty(); }
  // Whether the acting card may return to its place.
  bool IsReadyForComback() const { return actions_.IsOnAllCustomFlag(); }

 private:
  void _QueueSkill(BattleSkillTurnData use, bool parallel);

  SvActionManager actions_;
  engine::WeakPtr<engine::Node> main_layer_;
};
