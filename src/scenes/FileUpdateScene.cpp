/*
 * Stacks the background, a smoke effect and the layer with the progress bar, added in that order;
 * the scene runs no logic of its own.
 */
#include "scenes/FileUpdateScene.h"

#include "Common/Widgets/Pictures.h"
#include "Fx/SvFileCreator.h"
#include "Update/UpdateFileBarLayer.h"

namespace {

constexpr char kBackground[] = "Common/fileUpdateBackground.jpg";
constexpr char kSmoke[] = "Common/env_smoke/env_smoke.plist";

class UpdateFileMainLayer : public engine::Layer {
 public:
  UpdateFileMainLayer() { AddChild(engine::MakeRef<UpdateFileBarLayer>()); }
};

}  // namespace

engine::RefPtr<engine::Scene> FileUpdateScene::scene() {
  return engine::MakeRef<FileUpdateScene>();
}

FileUpdateScene::FileUpdateScene() {
  AddPicture(*this, kBackground, ToEngine(ScreenCenter()));
  SvFxBase* smoke = AddChild(SvFileCreator::CreateFx(kSmoke));
  smoke->SetAnchorPointChild(0.5f, 0.5f);
  // The smoke sits at the right edge, 250 off the middle: for a screen height of 960, y is 480 +
  // 250 = 730 before ToEngine converts it.
  smoke->SetPosition(ToEngine({kScreenWidth, ScreenHeight() / 2 + 250}));
  AddChild(engine::MakeRef<UpdateFileMainLayer>());
}
