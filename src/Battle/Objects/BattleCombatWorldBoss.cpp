/*
 * Builds the boss around an effect loaded for its card id and hangs the icons, hit point bar and
 * pivot on named nodes of that effect. The effect has to be in place before any of these, since
 * the anchors are looked up in it. Where an anchor is missing, icons and pivot fall back to the
 * boss itself, while the bar is left out. Animation requests go to a skeleton or to the effect's
 * own player, depending on the effect's type.
 */
#include "Battle/Objects/BattleCombatWorldBoss.h"

#include "Battle/Bars/BattleHpText.h"
#include "Battle/BattleArt.h"
#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Icons/BattleStatusEffectIconManager.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Objects/BattleObjectStates.h"
#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxSpine.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "engine/effects/Skeleton.h"

namespace {

constexpr std::string_view kPivotNode = "1";
constexpr std::string_view kIconsNode = "2";
constexpr std::string_view kHpBarNode = "3";
constexpr std::string_view kIdle = "idle";
constexpr Frame kHpBarFrame{16, 1};
constexpr int kEffectZ = 1;
constexpr int kHpTextZ = 5;

// Other names are ignored. Only "idle" loops; "attack" and "damage" queue it behind them, while
// "die" queues nothing. With "attack" and 0.2, the skeleton blends for 0.2 seconds into the attack
// and for another 0.2 back into idle.
void Animate(engine::Skeleton& skeleton, std::string_view name, float mix_seconds) {
  const bool passing = name == "attack" || name == "damage";
  if (!passing && name != kIdle && name != "die") return;
  skeleton.SetMix(skeleton.GetCurrentAnimation(), name, mix_seconds);
  skeleton.SetAnimation(name, name == kIdle);
  if (!passing) return;
  skeleton.SetMix(name, kIdle, mix_seconds);
  skeleton.QueueAnimation(kIdle, true);
}

}  // namespace

engine::RefPtr<BattleCombatWorldBoss> BattleCombatWorldBoss::Create(BattleCombatCardData data) {
  // The constructor only passes the data and a task manager to the card base; the effect and what
  // hangs on it come from _Build.
  auto boss = engine::MakeRef<BattleCombatWorldBoss>(std::move(data));
  boss->_Build();
  return boss;
}

BattleCombatWorldBoss::BattleCombatWorldBoss(BattleCombatCardData data)
    : BattleCombatCard(std::move(data), std::make_unique<BattleWorldBossTaskManager>()) {}

void BattleCombatWorldBoss::_Build() {
  const std::string file = SvPathGetter::Get()->GetCardFileName_Battle_WorldBoss(data().card_id);
  SvFxBase* effect = AddChild(SvFileCreator::CreateFx(file), kEffectZ);
  effect->SetPosition(GetContentSize().Center());
  // The cast gives null for an effect that cannot be animated, and _FindAnchor then finds nothing.
  effect_ = dynamic_cast<SvFxAnimationBase*>(effect);
  SetAnimation(kIdle, 0, false);

  _HangIcons();
  _HangHpBar();
  _CreatePivot(_FindAnchor(kPivotNode));

  using enum BATTLE_OBJECT_STATE::Enum;
  _InitState<BattleWorldBossState>({
      {None, {Idle, Dead, None}},
      {Idle, {Ready, Agony, Hit, None}},
      {Ready, {Idle, Dead}},
      {Hit, {Dead, Idle}},
      {Dead, {}},
      {Agony, {}},
  });
}

engine::Node* BattleCombatWorldBoss::_FindAnchor(std::string_view name) const {
  return effect_ ? effect_->GetChildNode(name) : nullptr;
}

void BattleCombatWorldBoss::_HangIcons() {
  engine::Node* anchor = _FindAnchor(kIconsNode);
  _CreateSkillIcons(anchor ? *anchor : *this);
  _CreateStatusIcons(anchor ? *anchor : *this);
  // The offsets below are measured from the anchor, so they are skipped when the icons sit on the
  // boss itself.
  if (!anchor) return;
  skill_icons()->SetPosition(120, 30);
  status_icons().SetPosition(10, 150);
  status_icons().SetRowsUpward(true);
}

void BattleCombatWorldBoss::_HangHpBar() {
  engine::Node* anchor = _FindAnchor(kHpBarNode);
  if (!anchor) return;
  _CreateHpBar(*anchor);
  hp_bar()->SetPosition({});

  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  if (engine::Node* frame = hp_bar()->AddChild(file ? file->CreateSprite(kHpBarFrame) : nullptr)) {
    frame->SetPosition(-10, 33);
    frame->SetScale(0.55f, 0.7f);
  }
}

void BattleCombatWorldBoss::SetAnimation(std::string_view name, float mix_seconds, bool flag) {
  if (const auto* spine = dynamic_cast<SvFxSpine*>(effect_)) {
    // A skeleton does not use the flag. A spine effect without a skeleton ignores the request
    // rather than falling through to the branch below.
    if (spine->skeleton()) Animate(*spine->skeleton(), name, mix_seconds);
  } else if (effect_) {
    effect_->SetAnimation(name, mix_seconds, flag);
  }
}

void BattleCombatWorldBoss::update(float dt) {
  BattleCombatCard::update(dt);
  // Comes after the card's own update, so the effect's child nodes are refreshed last in the
  // frame.
  if (effect_) effect_->UpdateChildNode();
}

// The text joins the card layer, not the boss, and takes the pivot's world position at this
// moment. The pivot must exist by now, and so must the card manager; without a layer no text is
// shown.
void BattleCombatWorldBoss::_ShowHpText(BattleHpText& text) {
  engine::Node* layer = BattleCombatCardManager::Get()->card_layer();
  if (layer) layer->AddChild(&text, kHpTextZ)->SetPosition(GetWorldPosition(*pivot()));
}
