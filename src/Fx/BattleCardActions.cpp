/*
 * Moves, scales and fades the nodes of a battle as the steps of a queue. A card's step out or back
 * records two poses on entry, then blends from one to the other on each update until its time is
 * up. The attack works the other way: it hands ready-made engine actions to the card on entry and
 * has no update of its own.
 */
#include "Fx/BattleCardActions.h"

#include <algorithm>
#include <cmath>

#include "Common/Sound/SoundTypes.h"
#include "Fx/NodeTree.h"
#include "Fx/SvCustomRenderTexture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::FadeOut;
using engine::Lerp;
using engine::MoveBy;
using engine::Node;
using engine::ScaleTo;

namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kTextFadeStart = 0.5f;
constexpr float kTextFadeEnd = 1.5f;
constexpr engine::Vec2 kHop{0, 20};

CardPose PoseOf(const Node& node) {
  return {node.GetPosition(), node.GetScale(), node.GetCameraEye(), node.GetVertexZ()};
}

CardPose ActingPose(bool friendly) {
  const engine::Size window = engine::Director::Get().GetDesignSize();
  if (friendly) return {.position = {window.width / 2, window.height / 3}};
  // In a window of 640 by 960 a friendly card acts at (320, 320), any other at (320, 704) and at
  // three quarters of its size.
  return {.position = {window.width / 2, window.height * 2.2f / 3}, .scale = 0.75f};
}

}  // namespace

// Both moves run at about (83.3, 216.7) a second, so the text travels (50, 130) at an even speed
// while its scale peaks at 1.5 and settles at 1.3.
Action_ShowUp_BattleCard_HpText::Action_ShowUp_BattleCard_HpText(Node* text)
    : ScriptedAction(text,
                     Sequence(Together(MoveBy(0.1f, {8.333333f, 21.666666f}), ScaleTo(0.1f, 1.5f)),
                              Together(MoveBy(0.5f, {41.666664f, 108.33333f}), ScaleTo(0.5f, 1.3f),
                                       FadeOut(1)))) {}

void Action_ShowUp_BattleCard_HpText::OnUpdate(Node& target, float dt) {
  elapsed_ += dt;
  if (elapsed_ <= kTextFadeStart) return;
  // At 1.0 s half is left, which gives an opacity of 127. The clamp keeps a frame after 1.5 s from
  // casting a negative number to an unsigned byte.
  const float left = std::max(kTextFadeEnd - elapsed_, 0.0f) / (kTextFadeEnd - kTextFadeStart);
  SetOpacityOfTree(target, static_cast<uint8_t>(255 * left));
}

void Action_BattleCard_ReadyToAction::OnEnter(Node& target) {
  const auto* card = dynamic_cast<const BattleCardActor*>(&target);
  if (!card) return Finish();
  // Starting from the present pose avoids a jump, wherever the card happens to be.
  from_ = PoseOf(target);
  to_ = forward_ ? ActingPose(card->IsFriendly()) : card->GetHomePose();
  if (forward_) PlayEffectSound(EFFECT_SOUND_TYPE::CardShowUp, 0.1f);
}

void Action_BattleCard_ReadyToAction::OnUpdate(Node& target, float dt) {
  // Half a cosine wave softens both ends: the fraction is about 0.15 at 0.05 s and 0.5 at 0.1 s.
  const float eased = (1 - std::cos(std::min(elapsed_ / kStepSeconds, 1.0f) * 3.14f)) / 2;
  target.SetCameraEye(Lerp(from_.camera_eye, to_.camera_eye, eased));
  target.SetScale(Lerp(from_.scale, to_.scale, eased));
  target.SetPosition(Lerp(from_.position, to_.position, eased));
  target.SetVertexZ(Lerp(from_.vertex_z, to_.vertex_z, eased));
  // Tested before the time is added, so the first update shows the starting pose, and the step
  // ends only after the full pose has been set.
  if (elapsed_ > kStepSeconds) Finish();
  elapsed_ += dt;
}

void Action_BattleCard_DefaultAttack::OnEnter(Node& target) {
  if (auto* boss = dynamic_cast<AnimatedActor*>(&target)) {
    boss->SetAnimation("attack", 0.05f, false);
    return Finish();
  }
  const auto ghost = engine::MakeRef<SvCustomRenderTexture>();
  // The picture is taken before the ghost becomes a child of the card, so the ghost is not in it.
  ghost->GenTexture(&target);
  target.AddChild(ghost);
  RunOnTree(*ghost, FadeOut(0.1f));
  ghost->Run(ScaleTo(0.2f, 1.2f));
  RunThenFinish(Sequence(MoveBy(0.1f, kHop), MoveBy(0.1f, -kHop),
                         engine::Call([ghost] { ghost->RemoveFromParent(); })));
}
