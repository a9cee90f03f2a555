// One use of a skill, as a chain of steps that each start when the last one's player completes:
// window, actor's bonus, cast, skill, and then for every target run, bonus, hit and statuses.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Battle/Effects/UpdateStep.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/IAction.h"
#include "Table/SkillEffectTable.h"

class BattleCombatObject;

class BattleCombatSkill : public IAction {
 public:
  BattleCombatSkill(BattleSkillTurnData use, bool show_window);

  void Enter() override { _ShowWindow(); }
  void Update(float dt) override;
  void Leave() override {}

  // Ends a target's chain with the mere look of a hit: no damage, and no statuses.
  void CallDamageRender(std::string_view target_id);

 private:
  using Target = BattleSkillTargetData;
  using Next = std::function<void()>;

  void _ShowWindow();
  void _ShowActorBonus();
  void _Cast();
  void _Release();
  void _RunAllTargets();

  void _Run(const Target& target, float delay);
  void _ShowTargetBonus(const Target& target);
  void _Hit(const Target& target);
  void _DamageCard(BattleCombatObject& card, const Target& target);
  void _ShowStatuses(const Target& target);
  void OnComplete();

  // Plays an action and then an effect, both from one object towards the other; with a delay, the
  // action starts after it. Goes on at once when either object is missing.
  struct Move {
    BattleCombatObject* from;
    BattleCombatObject* to;
    std::string action;
    std::string fx;
    std::optional<float> delay{};
  };
  void _Play(const Move& move, Next next);
  void _PlayBonus(BattleCombatObject* object, const BattleSkillBonusEffectInfo& bonus, Next next);

  BattleCombatObject* _Actor() const;
  BattleCombatObject* _FirstTarget() const;
  bool _IsLast(const Target& target) const { return &target == &use_.targets.back(); }

  const BattleSkillTurnData use_;
  bool show_window_;
  const SkillEffectInfo look_;
  std::size_t pending_ = 0;  // Targets whose chains have not ended.
  std::deque<UpdateStep> steps_;
};
