// The title screen, where the player signs in:
// first to the account platform, then to a game server.
#pragma once

#include <memory>
#include <string>

#include "Common/Util/SvTimer.h"
#include "Login/InfoLine.h"
#include "animation/Attached.h"
#include "platform-bridge/WebView.h"
#include "platform-library/FZResult.h"
#include "scenes/GameScene.h"

class FZAgreementWindow;
class LoginView;
class WelcomeView;

class TitleScene : public GameScene {
 public:
  static ScenePtr scene();
  // Starts over, on a new title scene.
  static void GoToTitielScene();

  TitleScene();
  ~TitleScene() override;

 private:
  // In the order of a first start; a player with an account skips from PlatformLogin to LoggedIn.
  enum class State {
    AwaitingTap,
    PlatformLogin,
    Welcome,
    SignedUp,
    Announcing,
    LoggedIn,
    Terms,
    TermsAccepted,
    GameLogin,

    StorePage,
    LoginError,
    Waiting,  // For an answer, a popup or the next scene.
  };

  void Init() override;
  int gameLogic(float dt) override;

  static void _ForgetLastSession();
  void SetStartStep();
  void _CreateTouchTheScreenText();
  static void _PollBackKey();
  static void CloseGame();

  // The steps.
  void _PollStartTap();
  void _LogInToPlatform();
  void _PollWelcome();
  void _CheckPlatformLogin();
  void _PollTerms();
  void _PollGameLogin();
  void _PollStorePage();

  // The platform's answers.
  void OnPrepared(const FZResult& result);
  void OnUpdateOffered(const FZResult& result);
  void OnForceUpdate();
  void OnSuccessProvision();
  void OnAgreed(const FZResult& result);
  void OnLoggedIn(const FZResult& result);
  void OnCompleteLogin(std::string provider);
  static void OnFailedLogin(const FZResult& result);
  void OnFail_QMVLogin();
  static void CreateGoToTitleScenePopUp();

  State state_ = State::AwaitingTap;
  Attached<engine::Node> touch_prompt_;
  InfoLine info_line_{*this};
  std::unique_ptr<WelcomeView> welcome_view_;
  bool signup_failed_ = false;
  std::unique_ptr<FZAgreementWindow> agreement_window_;
  std::unique_ptr<LoginView> login_view_;
  SvTimer error_timer_;
  std::string download_address_;
  std::unique_ptr<WebView> store_page_;
};
