/*
 * Walks from the version check to the first game scene, at most one step a frame. The check
 * answers through callbacks, and Checking waits for them to act. A current version goes on through
 * Reload, Stamp and Leave; a failed check or an old client ends in a notice, and a needed download
 * pushes FileUpdateScene.
 */
#include "scenes/FileLoadScene.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/WeakCall.h"
#include "Common/Windows/BlockingNotice.h"
#include "Table/CommonTextTable.h"
#include "Table/SvTableLoader.h"
#include "Trigger/SvTriggerManager.h"
#include "Update/FileUpdateManager.h"
#include "animation/AniFileResourceManager.h"
#include "platform-bridge/SvProgressStamper.h"
#include "scenes/FileUpdateScene.h"
#include "scenes/NewsScene.h"
#include "scenes/SvApplication.h"
#include "scenes/TitleScene.h"

GameScene::ScenePtr FileLoadScene::scene() { return Create<FileLoadScene>(scene_tags::kPlain); }

int FileLoadScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  switch (step_) {
    case Step::Entered:
      // A first update takes one more step, which gives the updater the saved light setting before
      // the check goes out.
      if (GameController::IsFirstFIleUpdate()) {
        step_ = Step::FirstCheck;
      } else {
        _CheckVersion();
      }
      break;
    case Step::FirstCheck:
      FileUpdateManager::Get()->set_light(
          SvClientUserDataManager::Get()->data().update_file_light_version);
      _CheckVersion();
      break;
    case Step::Current: step_ = Step::Reload; break;
    case Step::Reload:
      _ReloadResources();
      step_ = Step::Stamp;
      break;
    case Step::Stamp:
      SvProgressStamper::Get()->StampStep(PROGRESS_STEP::INTROMOVIE);
      step_ = Step::Leave;
      break;
    case Step::Leave:
      _Leave();
      step_ = Step::Done;
      break;
    case Step::Checking:
    case Step::Done: break;
  }
  return 0;
}

void FileLoadScene::_CheckVersion() {
  // Set before the request, so that an answer arriving within NetVersion is not overwritten by
  // Checking.
  step_ = Step::Checking;
  FileUpdateManager& updates = *FileUpdateManager::Get();
  updates.SetSuccessCallback(WeakCall(this, &FileLoadScene::OnSuccess_VersionCheck));
  updates.SetFailCallback(WeakCall(this, &FileLoadScene::OnFail_VersionCheck));
  updates.NetVersion();
}

void FileLoadScene::CheckClientVersion() {
  switch (FileUpdateManager::Get()->version_state()) {
    case VersionState::UpToDate: step_ = Step::Current; break;
    // The step stays at Checking, so nothing else runs while the notice stands; closing it closes
    // the game.
    case VersionState::ClientTooOld: OnLowClientVersion(); break;
    case VersionState::DownloadNeeded: GoToFileUpdateScene(); break;
    case VersionState::Unknown: break;
  }
}

void FileLoadScene::OnFail_VersionCheck() {
  // Done keeps the logic idle under the notice, which leads back to the title.
  step_ = Step::Done;
  ContinueAfter(CustomPopupWin::AutoCreateCustomPopupWinSingle(CommonText("VersionCheckFail")),
                TitleScene::GoToTitielScene);
}

void FileLoadScene::OnLowClientVersion() {
  ContinueAfter(CustomPopupWin::AutoCreateCustomPopupWinSingle(CommonText("LowClientVersion")),
                CloseGameApplication);
}

// When that scene has gone, this one enters again and checks anew.
void FileLoadScene::GoToFileUpdateScene() {
  // Done holds this scene still while the other covers it. On return OnEntered sets Entered, so
  // the version is asked for again and, if now current, the reload follows.
  Scenes().ScenePush(SCENE_FILEUPDATE, FileUpdateScene::scene());
  step_ = Step::Done;
}

// Everything that may come from the downloaded files is renewed in a single frame: the paths
// before the tables, animations and sounds, and the triggers started last.
void FileLoadScene::_ReloadResources() {
  ClearLocalizedStringTables();
  SvPathGetter::Get()->ResetPaths();
  SvTableLoader::Get()->ResetTables();
  AniFileResourceManager::Get()->ResetAnifiles();
  SvSoundManager::Get()->PreLoadAll();
  SvTriggerManager::Get()->Start();
}

void FileLoadScene::_Leave() {
  if (NewsScene::HasNews()) {
    Scenes().SceneChange(SCENE_NEWS);
  } else {
    ChangeToFirstGameScene();
  }
}
