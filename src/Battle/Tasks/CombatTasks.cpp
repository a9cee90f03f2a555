/*
 * Plays the events of a battle as tasks that a queue enters, updates and leaves one at a time. An
 * object task looks its object up once, when it is made, and holds it weakly, so it tests the
 * object again before using it. Most scripts are laid in actions_ by Enter, and the task ends when
 * they run out; skills and status effects are handed to BattleSkillManager, which is then asked
 * when they are over. State and z-order live on the object and pass from one task to the next.
 */
#include "Battle/Tasks/CombatTasks.h"

#include <algorithm>

#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

constexpr int kActingZ = 4;
constexpr float kStepOutDelay = 0.1f;
constexpr float kDeathMixSeconds = 0.2f;
constexpr bool kForward = true;
constexpr bool kBack = false;

// Slow at both ends: 0.25 gives 0.0625, 0.5 gives 0.5 and 0.75 gives 0.9375. Progress has to stay
// within 0 and 1.
float EaseInOutCubic(float progress) {
  const float t = progress * 2;
  return t < 1 ? t * t * t / 2 : ((t - 2) * (t - 2) * (t - 2) + 2) / 2;
}

}  // namespace

ObjectTask::ObjectTask(std::string_view id) : object_(FindCombatObject(id)) {}

void ObjectTask::Update(float dt) {
  actions_.Update(dt);
  if (actions_.IsEmpty()) Complete();
}

void ObjectTask::_Retire() {
  object_->SetZOrder(object_->rest_pose().z_order);
  actions_.Then<Action_BattleCard_ReadyToAction>(object_.get(), kBack);
  object_->ShowDecoration(false);
}

void Task_ReadyForAttack::Enter() {
  ENGINE_ASSERT(object_, "Actor is NULL");
  if (!object_) return Complete();
  object_->SetZOrder(kActingZ);
  actions_.Then<Action_Delay_Timer>(object_.get(), kStepOutDelay);
  actions_.Then<Action_BattleCard_ReadyToAction>(object_.get(), kForward);
  object_->SetState(BATTLE_OBJECT_STATE::Ready);
}

void Task_StatusEffect::Enter() { BattleSkillManager::Get()->CreateStatusEffect(tick_); }

void Task_StatusEffect::Update(float) {
  // Waits until the manager holds nothing at all, not just this tick's effect.
  if (BattleSkillManager::Get()->IsEmpty()) Complete();
}

void Task_Use_Active_Skill::Enter() {
  const bool has_actor = FindCombatObject(skill_.actor.hero_id) != nullptr;
  ENGINE_ASSERT(has_actor, "Data 꼬임!");
  if (has_actor) BattleSkillManager::Get()->CreateSkill(skill_);
}

void Task_Use_Active_Skill::Update(float) {
  if (BattleSkillManager::Get()->IsReadyForComback()) Complete();
}

void Task_ComeBack::Enter() {
  if (!object_) return Complete();
  actions_.Now<Action_BattleCard_ReadyToAction>(object_.get(), kBack);
}

// The raised z-order lasts until the step back has ended, which is why it is reset here and not in
// Enter.
void Task_ComeBack::Leave() {
  if (!object_) return;
  object_->SetState(BATTLE_OBJECT_STATE::Idle);
  object_->SetZOrder(object_->rest_pose().z_order);
}

void Task_Damage::Enter() {
  if (!object_) return Complete();
  const auto& [type, value] = hit_.effect;
  // Plain damage always plays the animation, the other kind only with a value above 0; a heal just
  // sets the state.
  if (type == g_api_constants.EFFECT_DAMAGE ||
      (type == g_api_constants.EFFECT_DAMAGE_ATTR_UP && value > 0)) {
    object_->SetAnimation("damage", 0, false);
  }
  object_->SetState(BATTLE_OBJECT_STATE::Hit);
}

void Task_Damage::Leave() {
  if (!object_) return;
  // The death goes behind tasks already waiting, and the object stays in Hit until it is entered.
  if (hit_.hp_left <= 0) return object_->tasks().AddTask(std::make_unique<Task_Die>(hit_.hero_id));
  object_->SetState(BATTLE_OBJECT_STATE::Idle);
  // Hit points above 0 also take away a tomb that an earlier death put up.
  object_->render_controller().RenderTomb(false);
}

void Task_Die::Enter() {
  ENGINE_ASSERT(object_, "Actor is NULL!!");
  if (!object_) return Complete();
  object_->SetState(BATTLE_OBJECT_STATE::Dead);
  switch (object_->GetType()) {
    case CombatObjectType::Card: object_->render_controller().RenderTomb(true); break;
    case CombatObjectType::Wall: object_->render_controller().FadeIn(false); break;
    case CombatObjectType::WorldBoss: object_->SetAnimation("die", kDeathMixSeconds, false); break;
    case CombatObjectType::None: break;
  }
  _Retire();
}

void Task_Agony::Enter() {
  ENGINE_ASSERT(object_, "Actor is NULL!!");
  if (!object_) return Complete();
  object_->SetState(BATTLE_OBJECT_STATE::Agony);
  if (object_->GetType() == CombatObjectType::Card) {
    object_->render_controller().RenderAgony(true);
    FindHeroCard(object_->GetId())->SetHpBar(0);
  }
  _Retire();
}

void Task_Agony::Update(float dt) {
  actions_.Update(dt);
  // The task never ends the agony itself: another state must be set on the object, or the queue
  // replaced.
  const bool in_agony = object_ && object_->GetState() == BATTLE_OBJECT_STATE::Agony;
  if (actions_.IsEmpty() && !in_agony) Complete();
}

void Task_Move::Update(float dt) {
  if (!object_) return Complete();
  if (delay_ > 0) {
    delay_ -= dt;
    return;
  }
  // No duration means k is 1 at once, which also avoids dividing by zero.
  const float k = duration_ > 0 ? EaseInOutCubic(elapsed_ / duration_) : 1;
  object_->SetPose({.position = engine::Lerp(start_.position, target_.position, k),
                    .scale = engine::Lerp(start_.scale, target_.scale, k),
                    .camera_eye = engine::Lerp(start_.camera_eye, target_.camera_eye, k),
                    .vertex_z = engine::Lerp(start_.vertex_z, target_.vertex_z, k)});
  // Tested before time is added, so the final pose is set first: 0.5 seconds at 0.2 a frame gives
  // poses at 0, 0.2, 0.4 and 0.5.
  if (elapsed_ >= duration_) Complete();
  elapsed_ = std::min(elapsed_ + dt, duration_);
}
