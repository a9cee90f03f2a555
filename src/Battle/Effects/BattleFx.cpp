/*
 * Puts the files of an effect row on the screen and ties their removal to the script or to the
 * effects themselves. The kinds share _Show, which creates the files, and differ in the parent,
 * the place and what they queue. What goes into play_.actions holds up the script; an effect
 * removed by EraseMe does not.
 */
#include "Battle/Effects/BattleFx.h"

#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Common/Util/MathUtil.h"
#include "Fx/SvActionManager.h"
#include "Fx/TimedActions.h"
#include "Table/BattleFXTable.h"

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kEffectZ = 5;
constexpr float kOnceWait = 0.3f;
constexpr float kOnceFade = 0.1f;
constexpr float kFlashDuration = 5;
constexpr float kFlashStay = 0.5f;
constexpr float kFlashFade = 0.3f;

Node* CardLayer() {
  const auto* cards = BattleCombatCardManager::Get();
  // Null without a card manager, in which case _Show creates nothing.
  return cards ? cards->card_layer() : nullptr;
}

// Skills play their effects on a pivot, which has its depth and its place in the tree from the
// object around it.
Node& FigureOf(Node& node) {
  Node* owner = BattleCombatObject::OwnerOf(&node);
  return owner ? *owner : node;
}

}  // namespace

std::vector<SvFxBase*> BattleFx::_Show(Node* parent, Vec2 at, Sound sound) {
  std::vector<SvFxBase*> effects;
  if (!parent) return effects;
  const BattleFxInfo& info = play_.info;
  for (const std::string& file : info.params) {
    if (file.empty()) continue;
    // Only the first file that is really shown carries the row's sound, so it is not doubled: for
    // "", "a" and "b" that is "a".
    const bool audible = sound == Sound::On && effects.empty();
    SvFxBase* effect =
        SvFileCreator::CreateFx(file, audible ? info.sound : "", info.sound_delay, &play_.option);
    effect->SetPosition(at + play_.option.point);
    effects.push_back(parent->AddChild(effect, kEffectZ));
  }
  return effects;
}

std::vector<SvFxBase*> BattleFx::_ShowOnActor() {
  auto effects = _Show(CardLayer(), GetWorldPosition(play_.from), Sound::On);
  // The effects hang on the card layer, not on the actor, so they must be given its depth.
  for (SvFxBase* effect : effects) effect->SetVertexZ(FigureOf(play_.from).GetVertexZ());
  return effects;
}

void BattleFx_Projectile::operator()() {
  const Vec2 from = GetWorldPosition(play_.from);
  // The target is not checked here; BattleFxPlayer lets no projectile through without one.
  const Vec2 to = GetWorldPosition(*play_.to);
  const auto effects = _Show(CardLayer(), from, Sound::On);
  for (SvFxBase* effect : effects) {
    effect->SetRotation(SARVOTH::MathUtil::GetAngle(from.x, from.y, to.x, to.y));
    play_.actions.Now<AppearCard_Move_Target>(effect, to);
  }
  // The removals are queued with Then, after all the flights have been started, so each effect
  // lasts until the flying is over.
  for (SvFxBase* effect : effects) play_.actions.Then<Action_Erase_Target>(&play_.from, effect, 0);
}

void BattleFx_Damage::operator()() {
  // The removals wait on the node rather than in the script, which the end of a volley cuts short.
  const float hold = play_.option.hold_time;
  play_.actions.Now<Action_Delay_Timer>(&play_.from, hold);
  for (SvFxBase* effect : _ShowOnActor()) {
    play_.actions.Now<Action_Erase_Target>(&play_.from, effect, hold);
  }
}

void BattleFx_Once::operator()() {
  for (SvFxBase* effect : _ShowOnActor()) {
    effect->EraseMe(play_.option.duration, kOnceFade);
    // The waits run side by side, so three files still hold the script for 0.3 seconds.
    play_.actions.Now<Action_Delay_Timer>(&play_.from, kOnceWait);
  }
}

void BattleFx_TeamEffect::operator()() {
  const BattleCombatObject* member = BattleCombatObject::OwnerOf(member_);
  // The member decides which side is covered, while the parent and the depth come from the actor.
  if (!member) return;
  const Node& actor = FigureOf(play_.from);
  const Vec2 center = BattleCombatCardManager::GetTeamCenterPoint(member->GetTeam());
  for (SvFxBase* effect : _Show(actor.GetParent(), center, Sound::On)) {
    effect->SetVertexZ(actor.GetVertexZ());
    play_.actions.Now<Action_Erase_Target>(&play_.from, effect, play_.option.duration);
  }
}

void BattleFx_CenterEffect::operator()() { _Show(CardLayer(), GetWinSize().Center(), Sound::Off); }

void BattleFx_ImmediateCenterEffect::operator()() {
  // Set before _Show, which passes the option to the creator. play_ is this effect's own copy, so
  // the player's option keeps its value.
  play_.option.duration = kFlashDuration;
  Node* layer = FigureOf(play_.from).GetParent();
  for (SvFxBase* effect : _Show(layer, GetWinSize().Center(), Sound::Off)) {
    effect->EraseMe(kFlashStay, kFlashFade);
  }
}
