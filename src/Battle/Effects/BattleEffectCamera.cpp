/*
 * Shakes a node around its remembered rest position and fades a red picture over the running
 * scene. The shake needs SetBattleMainLayer first and an Update each frame, while the flash runs
 * as an action and needs neither.
 */
#include "Battle/Effects/BattleEffectCamera.h"

#include "Battle/BattleArt.h"
#include "Common/Widgets/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {
constexpr float kShakeSeconds = 0.2f;
constexpr int kShakeJolts = 3;
constexpr float kShakeAmplitude = 20;
constexpr int kFlashZ = 50012;
constexpr float kFlashSeconds = 0.5f;
}  // namespace

void BattleEffectCamera::SetBattleMainLayer(engine::Node* node) {
  if (node_ || !node) return;
  node_ = node;
  rest_position_ = node->GetPosition();
  rest_vertex_z_ = node->GetVertexZ();
}

void BattleEffectCamera::ShakeLayer() {
  if (!node_) return;
  // Returning to rest first keeps a shake that interrupts another from starting out of place.
  node_->SetPosition(rest_position_);
  node_->SetVertexZ(rest_vertex_z_);
  shaker_.SetData(kShakeSeconds, kShakeJolts, kShakeAmplitude, rest_position_.x, rest_position_.y);
  shaker_.Start();
  shaking_ = true;
}

void BattleEffectCamera::EmitCameraEffect() {
  if (!red_flash_) {
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (!scene) return;
    red_flash_ = scene->AddChild(CreatePicture("Common/RedMark.png"), kFlashZ);
    red_flash_->SetPosition(GetWinSize().Center());
    StretchNode(*red_flash_, GetWinSize());
  }
  // The picture is kept between flashes, so an earlier fade must stop before the opacity is reset.
  red_flash_->StopAllActions();
  red_flash_->SetOpacity(255);
  red_flash_->Run(engine::FadeOut(kFlashSeconds));
}

void BattleEffectCamera::Update(float dt) {
  if (!shaking_ || !node_) return;
  shaker_.Update(dt);
  const auto [x, y] = shaker_.GetPos();
  node_->SetPosition(x, y);
  // Checked after the move, so the shaker's final position is still applied.
  shaking_ = !shaker_.IsEnded();
}
