/*
 * Plays one use of a skill through callbacks: each stage adds a step to steps_, and the completion
 * of its player calls the next stage. The actor's stages run one after another, then the targets'
 * chains overlap, and pending_ counts those still open until the last one finishes the skill.
 * Objects are looked up again by id at each stage, since one may have gone in the meantime.
 * Callbacks keep references into use_.targets, which stay valid because use_ is const.
 */
#include "Battle/Skills/BattleCombatSkill.h"

#include <utility>

#include "Battle/Icons/BattleStatusEffectIconManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Skills/BattleCombatSkillWindow.h"
#include "Table/BattleBonusEffectTable.h"
#include "Table/StatusEffectTypeTable.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

constexpr float kSecondsBetweenTargets = 0.1f;

SkillEffectInfo GetLook(std::string_view skill_id) {
  const SkillEffectTable& table = *SkillEffectTable::Get();
  // Falls back from the skill's own row to the default skill's, and then to a blank look.
  const SkillEffectInfo* row = table.GetSkillEffectInfo(skill_id);
  if (!row) row = table.GetSkillEffectInfo(SkillEffectTable::kDefaultSkill);
  return row ? *row : SkillEffectInfo{};
}

// Some outcomes look the same whatever skill has caused them.
std::string GetHitFx(std::string_view effect_type, const SkillEffectInfo& look) {
  const auto& words = g_api_constants;
  const std::pair<std::string_view, const char*> fixed[] = {
      {words.EFFECT_HEAL, "HEAL"},         {words.EFFECT_INJURY, "INJURY"},
      {words.EFFECT_TURN, "TURN_CHANGE"},  {words.EFFECT_POW_UP, "POW_UP"},
      {words.EFFECT_POW_DOWN, "POW_DOWN"}, {words.EFFECT_INT_UP, "INT_UP"},
      {words.EFFECT_INT_DOWN, "INT_DOWN"},
  };
  for (const auto& [type, fx] : fixed) {
    if (type == effect_type) return fx;
  }
  return look.hit_fx;
}

// Empty when there is nothing to play.
std::string GetStatusFx(const BattleStatusEffectInfo& status) {
  const auto* info = StatusEffectTypeTable::Get()->GetStatusEffectTypeInfo(status.type);
  ENGINE_ASSERT(info, "pInfo Is NULL!!");
  if (!info) return {};
  // A status that is neither new nor remaining has no effect to play.
  if (status.condition == g_api_constants.STATUS_STATE_NEW) return info->new_fx;
  return status.condition == g_api_constants.STATUS_STATE_REMAINS ? info->remains_fx : "";
}

}  // namespace

// look_ is read from use_, so use_ must stay declared before it.
BattleCombatSkill::BattleCombatSkill(BattleSkillTurnData use, bool show_window)
    : use_(std::move(use)), show_window_(show_window), look_(GetLook(use_.actor.skill_id)) {}

void BattleCombatSkill::Update(float dt) {
  // By index, because a step that completes adds the next.
  for (std::size_t i = 0; i < steps_.size(); ++i) steps_[i].Update(dt);
}

void BattleCombatSkill::_ShowWindow() {
  const BattleCombatCard* card = show_window_ ? FindHeroCard(use_.actor.hero_id) : nullptr;
  const SkillData* skill = card ? card->GetSkill(use_.actor.skill_id) : nullptr;
  auto* window = skill ? BattleCombatSkillWindow::Create(card->GetId(), *skill) : nullptr;
  // Without a window, a hero card or the skill on that card, the chain goes straight on.
  if (!window) return _ShowActorBonus();
  // The window is not one of steps_ and may complete after this skill has gone, hence the weak
  // pointer.
  window->SetOnComplete([self = engine::WeakPtr(this)] {
    if (self) self->_ShowActorBonus();
  });
}

void BattleCombatSkill::_ShowActorBonus() {
  _PlayBonus(_Actor(), use_.actor.bonus, [this] { _Cast(); });
}

void BattleCombatSkill::_Cast() {
  // With no targets there is no first target, so both this stage and the next pass at once and
  // _RunAllTargets ends the skill.
  _Play({_Actor(), _FirstTarget(), look_.cast_action, look_.cast_fx}, [this] { _Release(); });
}

void BattleCombatSkill::_Release() {
  _Play({_Actor(), _FirstTarget(), look_.skill_action, look_.skill_fx},
        [this] { _RunAllTargets(); });
}

void BattleCombatSkill::_RunAllTargets() {
  if (use_.targets.empty()) return OnComplete();
  // All are counted first, since the chain of a target without a card ends at once.
  pending_ = use_.targets.size();
  for (std::size_t i = 0; i < use_.targets.size(); ++i) {
    // Three targets start at 0, 0.1 and 0.2 seconds.
    _Run(use_.targets[i], kSecondsBetweenTargets * static_cast<float>(i));
  }
}

void BattleCombatSkill::_Run(const Target& target, float delay) {
  BattleCombatObject* card = FindCombatObject(target.hero_id);
  // A chain that cannot run still has to report its end, or pending_ would never reach zero.
  if (!card || !_Actor()) return OnComplete();
  _Play({_Actor(), card, look_.run_action, look_.run_fx, delay},
        [this, &target] { _ShowTargetBonus(target); });
}

void BattleCombatSkill::_ShowTargetBonus(const Target& target) {
  if (_IsLast(target)) SetCustom(true);
  _PlayBonus(FindCombatObject(target.hero_id), target.bonus, [this, &target] { _Hit(target); });
}

void BattleCombatSkill::_Hit(const Target& target) {
  BattleCombatObject* card = FindCombatObject(target.hero_id);
  const std::string& bonus = target.bonus.type;
  // A dodge or a miss ends the chain here, with no damage, hit effect or change of status icons.
  if (!card || bonus == g_api_constants.EFFECT_DODGE || bonus == g_api_constants.EFFECT_MISS) {
    return OnComplete();
  }
  // Damage is applied before the hit is played; the status icons wait until it has finished.
  _DamageCard(*card, target);
  _Play({card, _Actor(), look_.hit_action, GetHitFx(target.effect.type, look_)}, [this, &target] {
    _ShowStatuses(target);
    OnComplete();
  });
}

void BattleCombatSkill::CallDamageRender(std::string_view target_id) {
  // Uses the skill's own hit effect, even for outcomes that GetHitFx would replace. Its completion
  // counts in pending_ like that of a target's chain.
  _Play({FindCombatObject(target_id), _Actor(), look_.hit_action, look_.hit_fx},
        [this] { OnComplete(); });
}

void BattleCombatSkill::_DamageCard(BattleCombatObject& card, const Target& target) {
  const auto& words = g_api_constants;
  card.Damage(target);

  const bool is_hero = card.GetType() == CombatObjectType::Card;
  // A stronger skill attack shakes the camera for any object, a stronger normal attack only for a
  // hero's card.
  if (target.bonus.type == words.EFFECT_SKILL_ATK_UP ||
      (is_hero && target.bonus.type == words.EFFECT_NORMAL_ATK_UP)) {
    card.effect_camera().EmitCameraEffect();
  }
  BattleCombatCard* actor = FindHeroCard(use_.actor.hero_id);
  if (actor && target.effect.type == words.EFFECT_DAMAGE_ATTR_UP) actor->HighlightUnitIcon();
}

void BattleCombatSkill::_ShowStatuses(const Target& target) {
  if (BattleCombatObject* card = FindCombatObject(target.hero_id)) {
    card->status_icons().ReCreateStatusEffect(target.statuses);
    // One step holds the effects of all the statuses. Nothing waits for them: _Hit ends the chain
    // right after this call.
    UpdateStep& step = steps_.emplace_back();
    for (const auto& status : target.statuses) {
      step.PlayFx(card->pivot(), card->pivot(), GetStatusFx(status));
    }
  }
  BattleCombatObject* actor = _Actor();
  // _IsLast compares addresses, so the target must be the element of use_.targets itself, never a
  // copy.
  if (actor && _IsLast(target)) actor->status_icons().ReCreateStatusEffect(use_.actor.statuses);
}

void BattleCombatSkill::OnComplete() {
  SetCustom(true);
  // Zero is tested first, so the unsigned count cannot wrap. Three open chains go to 2, 1 and 0,
  // and the third call finishes.
  if (pending_ == 0 || --pending_ == 0) Finish();
}

void BattleCombatSkill::_Play(const Move& move, Next next) {
  if (!move.from || !move.to) return next();
  UpdateStep& step = steps_.emplace_back();
  // The effect is prepared first but started by the action's completion, and only its own end
  // calls next. The callback holds the effect by reference, so the step must stay in steps_.
  BattleFxPlayer& effect = step.AddFx(move.from->pivot(), move.to->pivot(), move.fx);
  effect.SetOnComplete(std::move(next));

  BattleActionPlayer& action = step.AddAction(move.from, move.to, move.action);
  action.SetOnComplete([&effect] { effect.Play(); });
  // A delay of zero is still a delay: the first target takes this branch, while moves without one
  // use Play.
  if (move.delay) {
    action.PlayImmediately(*move.delay);
  } else {
    action.Play();
  }
}

void BattleCombatSkill::_PlayBonus(BattleCombatObject* object,
                                   const BattleSkillBonusEffectInfo& bonus, Next next) {
  const auto* row = BattleBonusEffectTable::Get()->GetBattleBonusEffectInfo(bonus.type);
  // A bonus type without a table row plays nothing and lets the chain go on.
  if (!row || !object) return next();
  steps_.emplace_back().PlayFx(object->pivot(), object->pivot(), row->fx, std::move(next));
}

BattleCombatObject* BattleCombatSkill::_Actor() const {
  return FindCombatObject(use_.actor.hero_id);
}

BattleCombatObject* BattleCombatSkill::_FirstTarget() const {
  return use_.targets.empty() ? nullptr : FindCombatObject(use_.targets.front().hero_id);
}
