#include "scenes/LogoScene.h"

#include "Battle/BattleArt.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Widgets/Pictures.h"
#include "animation/CommonAniFiles.h"
#include "engine/core/Director.h"
#include "engine/text/TextEngine.h"
#include "platform-bridge/SvProgressStamper.h"
#include "platform-library/FZCore.h"

namespace {

constexpr char kPlatformConfig[] = "Common/FZConfig.plist";
constexpr char kSplash[] = "Common/splash_bramly_white.jpg";
constexpr float kSplashSeconds = 1;

}  // namespace

GameScene::ScenePtr LogoScene::scene() { return Create<LogoScene>(scene_tags::kPlain); }

// The splash's picture is decoded while the first frame's logic runs.
void LogoScene::Init() { PreloadPicture(kSplash); }

int LogoScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  switch (state_) {
    case State::Starting:
      CreateFennoBramlyLogo();  // Drawn in this frame, as soon as its picture is decoded.
      state_ = State::Showing;
      break;
    case State::Showing:
      if (splash_frame_ && engine::Director::Get().GetFrameCount() > *splash_frame_) {
        splash_frame_.reset();
        AfterTheSplashIsDrawn();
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

// What the first picture need not wait for: the text libraries and the account platform, which the
// title needs, the progress report, which calls Java, and the animation files that most windows
// draw with, which each would otherwise load on first use.
void LogoScene::AfterTheSplashIsDrawn() {
  engine::Director::Get().GetTextEngine().LoadLibrariesAhead();
  FZCore::Initialize(kPlatformConfig, {});
  SvProgressStamper::Get()->StampStep(PROGRESS_STEP::LOGO);
  GetBattleAniFile();
  GetAniFile(AniFile::WindowCommon);
}

void LogoScene::CreateFennoBramlyLogo() {
  AddFullScreenPicture(*this, kSplash);
  splash_frame_ = engine::Director::Get().GetFrameCount();
  seconds_shown_ = 0;
}
