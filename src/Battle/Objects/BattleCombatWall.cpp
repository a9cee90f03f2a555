/*
 * Builds the wall from its level's picture and answers each hit with a number, a shake and a task.
 * The hit points are taken over from the hit record, not subtracted here.
 */
#include "Battle/Objects/BattleCombatWall.h"

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/Bars/BattleHpText.h"
#include "Battle/Icons/BattleStatusEffectIconManager.h"
#include "Battle/Objects/BattleObjectStates.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Widgets/Pictures.h"
#include "Table/BattleWallImageTable.h"

namespace {
constexpr float kStatusIconsY = 450;
constexpr int kHpTextZ = 4;
}  // namespace

engine::RefPtr<BattleCombatWall> BattleCombatWall::Create(BattleCombatWallData data) {
  return engine::MakeRef<BattleCombatWall>(std::move(data));
}

BattleCombatWall::BattleCombatWall(BattleCombatWallData data)
    : BattleCombatObject(data.id, std::make_unique<BattleWallTaskManager>()),
      data_(std::move(data)) {
  const std::string image = BattleWallImageTable::Get()->GetImageFor(data_.level);
  // The texture comes first because the render controller and the pivot measure the content size.
  SetTexture(CreatePicture(image)->GetTexture());
  _CreateStatusIcons(*this);
  status_icons().SetPositionY(kStatusIconsY);
  _CreateRenderController();
  _CreatePivot();

  using enum BATTLE_OBJECT_STATE::Enum;
  // Idle does not lead straight to Dead; the wall must pass through Ready or Hit, and nothing
  // leads out of Dead.
  _InitState<BattleWallState>({
      {None, {Idle, Dead, None}},
      {Idle, {Ready, Hit, None}},
      {Ready, {Idle, Dead}},
      {Hit, {Dead, Idle}},
      {Dead, {}},
  });
}

void BattleCombatWall::Damage(const BattleSkillTargetData& hit) {
  data_.hp = hit.hp_left;
  auto* bars = BattleHpBarManager::Get();
  if (bars && data_.hp <= 0) bars->FadeInWallHpBar(false);

  if (const auto text = BattleHpText::Create(hit.effect); text && GetParent()) {
    const engine::Rect box = GetBoundingBox();
    // The number is a sibling of the wall, so the wall's fade does not reach it. A box of 400 by
    // 300 shifts it by (40, -30).
    text->SetPosition(GetPosition() + engine::Vec2(box.width, -box.height) * 0.1f);
    GetParent()->AddChild(text, kHpTextZ);
  }
  if (GetHpLoss(hit.effect) > 0) render_controller().Shake();
  tasks().AddDamage(hit);
}
