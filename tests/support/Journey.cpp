#include "support/Journey.h"

#include <utility>

#include "Common/Navigation/SceneTags.h"

namespace support {

void Journey::Launch() {
  phone.Launch();
  WaitForScene(scene_tags::kTitle.scene);
}

void Journey::SignIn() {
  player.TapAt({360, 640});
  WaitForScene(scene_tags::kCity.scene);
}

void Journey::EnterCity() {
  if (!std::exchange(resources_installed_, true)) phone.InstallResources();
  Launch();
  SignIn();
}

int Journey::SceneTag() {
  if (!phone.IsRunning()) return 0;
  const engine::Scene* scene = engine::Director::Get().GetRunningScene();
  return scene ? scene->GetTag() : 0;
}

void Journey::WaitForScene(int tag, int frames) {
  player.WaitUntil(
      "the scene tagged " + std::to_string(tag), [&] { return SceneTag() == tag; }, frames);
  player.Settle();
}

}  // namespace support
