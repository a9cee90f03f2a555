/*
 * Takes the player through signing in as a state machine: gameLogic runs one step for the current
 * state, and the platform's replies arrive in callbacks that choose the next. A step that sends a
 * request first moves to Waiting, so later frames do not send it again. The way leads from a tap
 * through platform preparation, login or sign-up, the terms and the game login to the file-loading
 * scene. A failed platform reply ends in a notice and a new title scene, not in a retry on the
 * spot.
 */
#include "scenes/TitleScene.h"

#include <utility>

#include "Battle/Effects/BattleEffectCameraManager.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/BaseText.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Util/WeakCall.h"
#include "Common/Windows/BlockingNotice.h"
#include "Common/Windows/FZAgreementWindow.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvIntroBGManager.h"
#include "Login/LoginView.h"
#include "Login/PlatformNotices.h"
#include "Login/PlatformSignIn.h"
#include "Login/WelcomeView.h"
#include "Table/CommonTextTable.h"
#include "Trigger/SvTriggerManager.h"
#include "animation/GameCtrl.h"
#include "menu/chat/Chat.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-library/FZCore.h"
#include "platform-library/FZLog.h"
#include "scenes/SvApplication.h"

namespace {

constexpr char kTouchPrompt[] = "Common/TouchTheScreen/TouchTheScreen.tln";
constexpr Point kPromptFromCenter{0, 270};
constexpr int kPromptZ = 2;
constexpr int kAgreementZ = 30;
constexpr float kLoginErrorDelay = 2;

// Returns at once, and the flow goes on through next. The callers are in Waiting by then, so no
// step runs behind the popup.
void Notify(std::string text, const std::function<void()>& next) {
  ContinueAfter(CustomPopupWin::AutoCreateCustomPopupWin(std::move(text)), next);
}

const std::string& StoredProvider() {
  return SvClientUserDataManager::Get()->data().qmv_login_type;
}

}  // namespace

GameScene::ScenePtr TitleScene::scene() { return Create<TitleScene>(scene_tags::kTitle); }

void TitleScene::GoToTitielScene() { Scenes().SceneChange(SCENE_TITLE); }

TitleScene::TitleScene() = default;
// Defined here because the unique_ptr members need the complete view types, which the header only
// declares.
TitleScene::~TitleScene() = default;

void TitleScene::Init() {
  SvIntroBGManager::Get()->CreateBG(this);
  SvIntroBGManager::Get()->Run_Intro();
  _ForgetLastSession();
  SetStartStep();
}

// The next sign-in may be another player's.
void TitleScene::_ForgetLastSession() {
  if (auto* facebook = FacebookManager::Get()) facebook->Clear();
  ForgetChat();
  // Replacing the instance leaves the next player none of the state the old one held.
  SvTriggerManager::DestroyInstance();
  SvTriggerManager::CreateInstance();
}

// Also the way back from a game login left without signing in; the prompt is made anew because the
// tap removed it.
void TitleScene::SetStartStep() {
  state_ = State::AwaitingTap;
  _CreateTouchTheScreenText();
}

void TitleScene::_CreateTouchTheScreenText() {
  touch_prompt_ = AddChild<engine::Node>(SvFileCreator::CreateFx(kTouchPrompt), kPromptZ);
  touch_prompt_->SetPosition(ToEngine(ScreenCenter() + kPromptFromCenter));
}

int TitleScene::gameLogic(float dt) {
  // Updated ahead of the base class, so a shake keeps moving even in frames where the base returns
  // early.
  if (auto* shaker = BattleEffectCameraManager::Get()) shaker->camera().Update(dt);
  if (GameScene::gameLogic(dt)) return 1;
  _PollBackKey();

  // The steps that check this simply stay where they are until the platform is up; a tap made
  // before then is not looked at.
  const bool platform_ready = FZCore::IsInitialized();
  switch (state_) {
    case State::AwaitingTap:
      if (platform_ready) _PollStartTap();
      break;
    case State::PlatformLogin:
      if (platform_ready) _LogInToPlatform();
      break;
    case State::Welcome: _PollWelcome(); break;
    case State::SignedUp:
      if (platform_ready) state_ = State::Announcing;
      break;
    // The message set here is hidden by _CheckPlatformLogin on the next pass, so the two cannot
    // share a state.
    case State::Announcing:
      info_line_._SetInfoMessage(CommonText("AccountLogin"));
      state_ = State::LoggedIn;
      break;
    case State::LoggedIn: _CheckPlatformLogin(); break;
    case State::Terms:
      if (platform_ready) _PollTerms();
      break;
    // A state of its own, so that the view is built once and then polled in GameLogin.
    case State::TermsAccepted:
      login_view_ = std::make_unique<LoginView>(this);
      state_ = State::GameLogin;
      break;
    case State::GameLogin: _PollGameLogin(); break;
    case State::StorePage: _PollStorePage(); break;
    case State::LoginError: error_timer_.Update(dt); break;
    case State::Waiting: break;
  }
  return 0;
}

void TitleScene::_PollBackKey() {
  // Creating a single popup removes the one that is up, so without this check the back key could
  // replace the login error along with its way back to the title.
  if (!IsBackKeyPressed() || CustomPopupWin::IsExistSinglePopUp()) return;
  CustomPopupWin* question =
      CustomPopupWin::AutoCreateCustomPopupWinSingle(BaseText("APP_END_TEXT"));
  question->AddExitBtn();
  question->SetCloseFunction(CloseGame);
}

void TitleScene::CloseGame() { CloseGameApplication(); }

// ---- May the game be played? ----

void TitleScene::_PollStartTap() {
  if (!PolledTouch().TouchHit({0, 0, kScreenWidth, ScreenHeight()}, TOUCH_TYPE::Released)) return;
  // Set before the request, not after: a reply that came at once would otherwise have its new
  // state overwritten.
  state_ = State::Waiting;
  touch_prompt_.reset();
  FZCore::Prepare(BehindWaitScreen(WeakCall(this, &TitleScene::OnPrepared)));
}

void TitleScene::OnPrepared(const FZResult& result) {
  switch (result.status) {
    case FZ::RESULT_OK:
    case FZ::RESULT_INREVIEW:
      // Assigned for both results, so that a plain OK clears a flag left by an earlier attempt.
      Game().account.review_build = result.status == FZ::RESULT_INREVIEW;
      state_ = State::PlatformLogin;
      break;
    case FZ::RESULT_MAINTENANCE: Notify(MaintenanceText(result), GoToTitielScene); break;
    case FZ::RESULT_UPDATE: OnUpdateOffered(result); break;
    default: OnFailedLogin(result); break;
  }
}

// An unreadable offer counts as a failure, and an optional one lets the login go on. A forced one
// opens the store page if it has an address, and otherwise leads back to the title.
void TitleScene::OnUpdateOffered(const FZResult& result) {
  const std::optional<UpdateOffer> offer = ReadUpdateOffer(result);
  if (!offer) return OnFailedLogin(result);
  if (!offer->forced) return Notify(offer->text, WeakCall(this, &TitleScene::OnSuccessProvision));
  if (offer->download_address.empty()) return Notify(offer->text, GoToTitielScene);
  // Kept in a member because OnForceUpdate runs after the notice, when the local offer is gone.
  download_address_ = offer->download_address;
  Notify(offer->text, WeakCall(this, &TitleScene::OnForceUpdate));
}

// The player goes on with the old version.
void TitleScene::OnSuccessProvision() { state_ = State::PlatformLogin; }

void TitleScene::OnForceUpdate() {
  state_ = State::StorePage;
  store_page_ = std::make_unique<WebView>();
  store_page_->createWebView(download_address_);
}

// Closing the page is not taken as proof of an update: the new title scene asks the platform again
// after the next tap.
void TitleScene::_PollStorePage() {
  if (!store_page_->isEnd()) return;
  store_page_.reset();
  // The page is gone now, and another frame in StorePage would dereference the null pointer.
  state_ = State::Waiting;
  GoToTitielScene();
}

// ---- The platform account ----

void TitleScene::_LogInToPlatform() {
  FZ::Log("QMVLoginType : %s", StoredProvider());
  if (!FZCore::HasAccount()) {
    state_ = State::Welcome;
    return;
  }
  state_ = State::Waiting;
  FZCore::Login(BehindWaitScreen(WeakCall(this, &TitleScene::OnLoggedIn)));
}

void TitleScene::OnLoggedIn(const FZResult& result) {
  if (!result.ok()) return OnFailedLogin(result);
  OnCompleteLogin(StoredProvider());
}

void TitleScene::OnCompleteLogin(std::string provider) {
  state_ = State::LoggedIn;
  AdoptPlatformAccount(std::move(provider));
}

void TitleScene::OnFailedLogin(const FZResult& result) {
  Notify(PlatformErrorText(result.message), GoToTitielScene);
}

void TitleScene::_PollWelcome() {
  if (!welcome_view_) {
    // A provider that has just failed is not tried again unasked.
    welcome_view_ = std::make_unique<WelcomeView>(this, signup_failed_ ? "" : StoredProvider());
  }
  const auto welcome = PollDialog(welcome_view_);
  if (!welcome) return;
  // A failure leaves the state at Welcome, and the flag keeps the stored provider from the next
  // view that is built.
  signup_failed_ = !welcome->signed_up();
  if (welcome->signed_up()) state_ = State::SignedUp;
}

// Logging in with an existing account and signing up meet here, and neither gets to the terms
// unless the platform confirms a login.
void TitleScene::_CheckPlatformLogin() {
  info_line_._HideMessage();
  if (!FZCore::IsLoggedIn()) return OnFail_QMVLogin();
  state_ = State::Terms;
}

void TitleScene::OnFail_QMVLogin() {
  // The countdown runs only in LoginError, the one state in which gameLogic passes time to the
  // timer.
  error_timer_.Start(kLoginErrorDelay, CreateGoToTitleScenePopUp);
  state_ = State::LoginError;
}

void TitleScene::CreateGoToTitleScenePopUp() {
  ContinueAfter(CustomPopupWin::AutoCreateCustomPopupWinSingle(CommonText("AcountServerLoginErr")),
                GoToTitielScene);
}

// ---- The terms, and the game server ----

void TitleScene::_PollTerms() {
  // Terms agreed to earlier skip the window altogether.
  if (FZCore::IsTermsAgreed()) {
    state_ = State::TermsAccepted;
    return;
  }
  if (!agreement_window_)
    agreement_window_ = std::make_unique<FZAgreementWindow>(this, kAgreementZ);
  const auto answers = PollDialog(agreement_window_);
  if (!answers) return;
  state_ = State::Waiting;
  // Only the terms are compulsory: refusing them goes back to the title without telling the
  // platform, while a refused push choice is sent along as it is.
  if (!answers->terms_accepted()) return GoToTitielScene();
  FZCore::SetAgree(answers->terms_accepted(), answers->push_accepted(),
                   BehindWaitScreen(WeakCall(this, &TitleScene::OnAgreed)));
}

void TitleScene::OnAgreed(const FZResult& result) {
  if (!result.ok()) return OnFailedLogin(result);
  state_ = State::TermsAccepted;
}

void TitleScene::_PollGameLogin() {
  const auto login = PollDialog(login_view_);
  if (!login) return;
  // This stays on the same scene, but the next tap starts again from the platform's preparation.
  if (login->result() != LoginView::Result::SignedIn) return SetStartStep();
  state_ = State::Waiting;
  Scenes().SceneChange(SCENE_FILELOAD);
}
