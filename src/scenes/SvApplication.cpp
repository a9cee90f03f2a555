#include "scenes/SvApplication.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameUpdater.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvLocalizationManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/SvCheatManager.h"
#include "Common/Windows/SvWaitWindowGlobal.h"
#include "Fx/SvIntroBGManager.h"
#include "SlotMachine/SlotMachineDataManager.h"
#include "Table/SvTableLoader.h"
#include "Table/TableErrRecoder.h"
#include "Table/TableFileErrFinder.h"
#include "Table/Trigger/TriggerTableErrFinder.h"
#include "Talk/HeroEventTalkTable.h"
#include "Update/FileStorer.h"
#include "Update/FileUpdateManager.h"
#include "animation/AniFileResourceManager.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "platform-bridge/Analytics.h"
#include "platform-bridge/CodeCopyPasteManager.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-bridge/JavaSnapshot.h"
#include "platform-bridge/KRPManager.h"
#include "platform-bridge/NotiWebView.h"
#include "platform-bridge/SvExternCallBackFunctionBinder.h"
#include "platform-bridge/SvExternFunctionBinder.h"
#include "platform-bridge/SvProgressStamper.h"
#include "platform-bridge/SvVideoPlayer.h"
#include "platform-library/FZCore.h"
#include "scenes/EndAppScene.h"
#include "scenes/LogoScene.h"

namespace {

using engine::Director;

constexpr float kDesignWidth = 720;
constexpr int kLeastDesignHeight = 1080;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kAboveEveryOverlay = 90001;

// A tall screen gets a taller canvas; any other shows the shortest one between bars.
void ChooseDesignSize(engine::Viewport& viewport) {
  const engine::Size frame = viewport.GetFrameSize();
  const int height =
      frame.IsEmpty() ? 0 : static_cast<int>(frame.height * kDesignWidth / frame.width);
  viewport.SetDesignSize(
      {kDesignWidth, std::max(height, kLeastDesignHeight)},
      height > kLeastDesignHeight ? engine::FitPolicy::ExactFit : engine::FitPolicy::ShowAll);
}

void CreateServices() {
  SvClientUserDataManager::CreateInstance(
      [](const std::string& country) { AnalysisTrack("LANGUAGE", "CREATE", country); });
  SvLocalizationManager::CreateInstance();
  SvPathGetter::CreateInstance();
  FileStorer::CreateInstance();
  FileUpdateManager::CreateInstance();
  AniFileResourceManager::CreateInstance();
  TableErrRecoder::CreateInstance();
  TriggerTableErrFinder::CreateInstance();
  TableFileErrFinder::CreateInstance();
  SvExternCallBackFunctionBinder::CreateInstance();
  SvTableLoader::CreateInstance(SvTableLoader::LifetimeOf<HeroEventTalkTable>());
  BackBtnManager::CreateInstance();
  SvURLHolder::CreateInstance();
  SvVideoPlayer::CreateInstance();
  NotiWebView::CreateInstance();
  SvCheatManager::CreateInstance();
  SvProgressStamper::CreateInstance();
  SvExternFunctionBinder::CreateInstance();
  SvWaitWindowGlobal::CreateInstance();
  SlotMachineDataManager::CreateInstance();
  SvIntroBGManager::CreateInstance();
  KRPManager::CreateInstance();
  FacebookManager::CreateInstance();
  CodeCopyPasteManager::CreateInstance();
  SvSoundManager::CreateInstance();
}

void DestroyServices() {
  if (auto* downloader = FileStorer::Get()) downloader->Cancel();  // It writes to the settings.
  TableFileErrFinder::DestroyInstance();
  TriggerTableErrFinder::DestroyInstance();
  TableErrRecoder::DestroyInstance();
  AniFileResourceManager::DestroyInstance();
  SvLocalizationManager::DestroyInstance();
  SvClientUserDataManager::DestroyInstance();
  FileUpdateManager::DestroyInstance();
  FileStorer::DestroyInstance();
  NotiWebView::DestroyInstance();
  SvVideoPlayer::DestroyInstance();
  SvURLHolder::DestroyInstance();
  SvExternCallBackFunctionBinder::DestroyInstance();
  SvTableLoader::DestroyInstance();
  BackBtnManager::DestroyInstance();
  SvSoundManager::DestroyInstance();
  SvPathGetter::DestroyInstance();
  SvCheatManager::DestroyInstance();
  SvProgressStamper::DestroyInstance();
  SvExternFunctionBinder::DestroyInstance();
  SvWaitWindowGlobal::DestroyInstance();
  SlotMachineDataManager::DestroyInstance();
  SvIntroBGManager::DestroyInstance();
  KRPManager::DestroyInstance();
  FacebookManager::DestroyInstance();
  CodeCopyPasteManager::DestroyInstance();
}

}  // namespace

// The director has taken down the scenes by now, and stops the HTTP client afterwards.
SvApplication::~SvApplication() {
  FZCore::Dispose();  // The end scene has done so, unless it is the system that ends the app.
  JavaSnapshot::Clear();
  DestroyServices();
  SceneController::DestroyInstance();
  GameUpdater::DestroyInstance();
  GameController::DestroyGameController();
}

// A second game on the profile, or one that could not be written, ends at once: it would sign up a
// new guest and then fail to keep the keys, or spoil the other game's update.
bool SvApplication::applicationDidFinishLaunching() {
  profile_lock_.emplace(engine::FileSystem::GetWritablePath());
  if (profile_lock_->status() != ProfileLock::Status::Held) {
    engine::Log::Warning("%s", profile_lock_->problem());
    return false;
  }

  Director& director = Director::Get();
  ChooseDesignSize(director.GetViewport());
  director.SetAnimationInterval(kFrameSeconds);

  // Timers fire in the order of their creation: the updater, then the replies, then the tick.
  GameController::CreateGameController(&services_);
  GameUpdater::CreateInstance(services_);
  SceneController::CreateInstance(&scene_table_);
  CreateServices();
  engine::HttpClient::Instance();

  director.ReplaceScene(LogoScene::scene());
  return true;
}

void SvApplication::applicationDidEnterBackground() {
  Director::Get().StopAnimation();
  Director::Get().Pause();
  if (auto* sound = SvSoundManager::Get()) {
    sound->Pause();
    sound->ForceStop();
  }
  if (GameController::IsCreatedGameController()) {
    Game().SetBackground();
    JavaSnapshot::Publish();  // The activity is about to ask for the alarm, and no frame will run.
  }
}

// The updater looks at the length of the absence on the next frame.
void SvApplication::applicationWillEnterForeground() {
  Director::Get().Resume();
  Director::Get().StartAnimation();
  if (auto* sound = SvSoundManager::Get()) sound->Resume();
}

void CloseGameApplication() {
  Director::Get().AddCustomRenderNode(EndAppScene::scene(), kAboveEveryOverlay);
}
