/*
 * Turns a skill effect into a coloured number that plays one action and then removes itself.
 * Create filters out effects that are not about hit points and picks the colour, the constructor
 * queues the action, and OnUpdate runs it until the queue is empty.
 */
#include "Battle/Bars/BattleHpText.h"

#include <cstdlib>

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"
#include "Common/Models/BattleRecords.h"
#include "Fx/BattleCardActions.h"
#include "messages/Constants.h"

namespace {

constexpr NumberStyle kNumber{
    .zero = {1, 0}, .spacing = 20, .align = NumberAlign::Right, .separators = true, .z = 10};

bool IsDamage(const BattleSkillEffectInfo& effect) {
  return effect.type == g_api_constants.EFFECT_DAMAGE ||
         effect.type == g_api_constants.EFFECT_DAMAGE_ATTR_UP;
}

bool IsHeal(const BattleSkillEffectInfo& effect) {
  return effect.type == g_api_constants.EFFECT_HEAL;
}

}  // namespace

std::int64_t GetHpLoss(const BattleSkillEffectInfo& effect) {
  if (IsDamage(effect)) return effect.value;
  // The value is widened before it is negated, so the minus sign is not applied in a narrower
  // type.
  return IsHeal(effect) ? -std::int64_t{effect.value} : 0;
}

engine::RefPtr<BattleHpText> BattleHpText::Create(const BattleSkillEffectInfo& effect) {
  if (!IsDamage(effect) && !IsHeal(effect)) return nullptr;
  // Damage with a negative value gives hit points back, so -50 is shown as a green 50.
  const bool heals = IsHeal(effect) || effect.value < 0;
  return engine::MakeRef<BattleHpText>(heals ? HP_TEXT_TYPE::Heal : HP_TEXT_TYPE::Damage,
                                       std::abs(GetHpLoss(effect)));
}

BattleHpText::BattleHpText(HP_TEXT_TYPE::Enum type, std::int64_t value) {
  Node* number = AddChild(
      engine::MakeRef<BattleCombatTextNumber>(GetBattleAniFile(), value, Point(), kNumber));
  number->SetColor(type == HP_TEXT_TYPE::Damage ? palette::kRed : palette::kGreen);
  actions_.Then<Action_ShowUp_BattleCard_HpText>(number);
  ScheduleUpdate();
}

void BattleHpText::Fit(const Node& node) {
  const engine::Size size = node.GetContentSize();
  // For a node of 200 by 300 at scale 0.5, the text goes 30 to the right of the node's position
  // and 30 below it.
  SetPosition(node.GetPosition() + engine::Vec2(0.3f * size.width * node.GetScaleX(),
                                                -0.2f * size.height * node.GetScaleY()));
  SetVertexZ(node.GetVertexZ());
}

void BattleHpText::OnUpdate(float dt) {
  // The next card to act steps out at this same z, and would cover the number.
  SetZOrder(GetZOrder());
  actions_.Update(dt);
  // Kept as the last step, since leaving the parent may release the last reference to this node.
  if (actions_.IsEmpty()) RemoveFromParent();
}
