/*
 * Keeps the fade as seconds between 0 and kFadeSeconds and turns them into an opacity for the
 * owner and its children. The selection mark is made once and then shown or hidden, while the
 * marks of death and agony are built anew each time they are asked for. Fades and shakes advance
 * only through Update.
 */
#include "Battle/Objects/RenderController.h"

#include <algorithm>

#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatObject.h"
#include "Common/Sound/SoundTypes.h"

namespace {
constexpr Frame kSelectionMark{8, 0};
constexpr Frame kFallenMark{8, 1};
constexpr Frame kFallenShade{8, 2};
constexpr int kFallenZ = 6;
constexpr float kShadeOpacity = 150;
constexpr float kEnemyMarkFlattening = 0.7f;
constexpr float kShakeAmplitude = 15;
}  // namespace

RenderController::RenderController(BattleCombatObject& owner) : owner_(owner) {
  const engine::Size size = owner.GetContentSize();
  selection_ = AddBattleFrame(owner, kSelectionMark, size.Center());
  // Fits the mark to the owner: half the width of a battle card gives an x scale of 0.5.
  selection_->SetScale(size.width / kBattleCardSize.width, size.height / kBattleCardSize.height);
  SelectCard(false);
}

void RenderController::Show(bool shown) {
  // Sets the fade's position but not its direction, so a chosen fade carries on from here:
  // Show(false), then FadeIn(true), starts at 0.
  faded_in_ = shown ? kFadeSeconds : 0;
  _ApplyFade();
}

void RenderController::Shake() { shakes_.Now<Action_Shake_LeftToRight>(&owner_, kShakeAmplitude); }

void RenderController::RenderTomb(bool shown) {
  tomb_ = shown ? _MarkAsFallen() : Attached<engine::Node>();
}

void RenderController::RenderAgony(bool shown) {
  agony_ = shown ? _MarkAsFallen() : Attached<engine::Node>();
}

// Tomb and agony share this look, and the sound plays on each call, even if marks are already up.
Attached<engine::Node> RenderController::_MarkAsFallen() {
  const engine::Size size = owner_.GetContentSize();
  engine::Node* marks = owner_.AddChild(engine::MakeRef<engine::Node>(), kFallenZ);
  marks->SetPosition(size.Center());

  engine::Sprite* shade = AddBattleFrame(*marks, kFallenShade);
  StretchFrame(*shade, kFallenShade, size);
  SetOpacityRecursive(shade, kShadeOpacity);
  engine::Sprite* mark = AddBattleFrame(*marks, kFallenMark);
  if (owner_.GetTeam() == CARD_TEAM::Enemy) mark->SetScaleY(kEnemyMarkFlattening);

  PlayEffectSound(EFFECT_SOUND_TYPE::BattleDeath);
  return marks;
}

void RenderController::Update(float dt) {
  shakes_.Update(dt);
  if (fade_ == Fade::None) return;
  // The direction stays set at either end, so the opacity is applied again each frame.
  faded_in_ = std::clamp(faded_in_ + (fade_ == Fade::In ? dt : -dt), 0.0f, kFadeSeconds);
  _ApplyFade();
}

void RenderController::_ApplyFade() {
  // A quarter of a second into a fade in gives 0.25 * 255, about 64.
  SetOpacityRecursive(&owner_, faded_in_ / kFadeSeconds * 255);
}
