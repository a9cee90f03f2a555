/*
 * Chooses between the animated background and a still one, and later starts the entrance of the
 * animated one. The two steps share only a tag, so the node given to CreateBG must lie under the
 * scene layer for Run_Intro to find it.
 */
#include "Fx/SvIntroBGManager.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Fx/NodeTree.h"
#include "Fx/SvAnimatinoIntroBG.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxParticle.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBackgroundTag = 25;

void CreateStill(engine::Node& node) {
  const SvPathGetter& paths = *SvPathGetter::Get();
  std::string path = paths.GetFullPath("intro/intro.jpg");
  if (path.empty()) path = paths.GetFullPath(kNotFoundImage);
  if (auto* picture = node.AddChild(engine::Sprite::FromFile(path), 0)) {
    picture->SetPosition(ToEngine(ScreenCenter()));
  }

  SvFxBase* smoke = SvFileCreator::CreateFx("Common/env_smoke/env_smoke.plist");
  // A missing file yields the "not found" picture instead of null, and the cast keeps that off the
  // title.
  if (!dynamic_cast<SvFxParticle*>(smoke)) return;
  smoke->SetAnchorPointChild(0.5f, 0.5f);
  smoke->inner()->SetPosition(ToEngine({kScreenWidth, ScreenHeight() / 2 + 250}));
  node.AddChild(smoke, 1);
}

}  // namespace

void SvIntroBGManager::CreateBG(engine::Node* node) {
  if (!node) return;
  if (!SvAnimatinoIntroBG::IsFiles()) return CreateStill(*node);
  auto* background = node->AddChild(SvAnimatinoIntroBG::Create(), 0, kBackgroundTag);
  background->SetAnchor(engine::anchor::kCenter);
  background->SetPosition(ToEngine(ScreenCenter()));
}

void SvIntroBGManager::Run_Intro() {
  engine::Node* found = FindNodeByTag(Game().views.scene_layer, kBackgroundTag);
  // The still background carries no such tag; a null or another kind of node fails the cast, and
  // nothing plays.
  if (auto* background = dynamic_cast<SvAnimatinoIntroBG*>(found)) background->SetAnimation("in");
}
