/*
 * Disposes of the platform library on the first logic frame, then shows the splash, whose delayed
 * action ends the director.
 */
#include "scenes/EndAppScene.h"

#include <utility>

#include "Common/Widgets/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "platform-library/FZCore.h"

namespace {

constexpr char kSplash[] = "Common/splash_bramly_black.jpg";
constexpr float kSplashSeconds = 1;

}  // namespace

GameScene::ScenePtr EndAppScene::scene() { return Create<EndAppScene>(scene_tags::kPlain); }

int EndAppScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  // The first frame reads false and goes on; later ones read true and idle, so the library is
  // disposed of once and one splash is added.
  if (std::exchange(closing_, true)) return 0;
  FZCore::Dispose();
  _CreateBG();
  return 0;
}

void EndAppScene::_CreateBG() {
  AddFullScreenPicture(*this, kSplash)
      ->Run(engine::Sequence(engine::Delay(kSplashSeconds),
                             engine::Call([this] { OnFinishLogo(); })));
}

void EndAppScene::_EndGame() { engine::Director::Get().End(); }
