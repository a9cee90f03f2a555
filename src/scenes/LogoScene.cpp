#include "scenes/LogoScene.h"

#include "Battle/BattleArt.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Widgets/Pictures.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "platform-bridge/SvProgressStamper.h"
#include "platform-library/FZCore.h"

namespace {

constexpr char kPlatformConfig[] = "Common/FZConfig.plist";
constexpr char kSplash[] = "Common/splash_bramly_white.jpg";
constexpr float kSplashSeconds = 1;

}  // namespace

GameScene::ScenePtr LogoScene::scene() { return Create<LogoScene>(scene_tags::kPlain); }

// The splash is made on the next action step: meanwhile its picture is decoded.
void LogoScene::Init() { PreloadPicture(kSplash); }

int LogoScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  switch (state_) {
    case State::Starting:
      FZCore::Initialize(kPlatformConfig, {});  // The title waits for it.
      Run(engine::Call([this] { CreateFennoBramlyLogo(); }));
      SvProgressStamper::Get()->StampStep(PROGRESS_STEP::LOGO);
      state_ = State::Showing;
      break;
    case State::Showing:
      if (splash_frame_ && engine::Director::Get().GetFrameCount() > *splash_frame_) {
        splash_frame_.reset();
        PreloadSharedAniFiles();
      }
      seconds_shown_ += dt;
      if (seconds_shown_ > kSplashSeconds) state_ = State::Leaving;
      break;
    case State::Leaving:
      Scenes().SceneChange(SCENE_TITLE);
      state_ = State::Left;
      break;
    case State::Left: break;
  }
  return 0;
}

// Most windows draw with these, and each would load on first use. Once the splash has been drawn,
// the title's first frame need not wait for them either.
void LogoScene::PreloadSharedAniFiles() {
  GetBattleAniFile();
  GetAniFile(AniFile::WindowCommon);
}

void LogoScene::CreateFennoBramlyLogo() {
  AddFullScreenPicture(*this, kSplash);
  splash_frame_ = engine::Director::Get().GetFrameCount();
  seconds_shown_ = 0;
}
