/*
 * Slides a full-screen layer in and either offers the sign-up buttons or, for a returning
 * provider, signs up at once. Both ways lead to _SignUp, whose answer arrives in a callback and
 * sets the flags that the owner polls. A failure closes the view too, so signed_up() is what tells
 * the outcomes apart.
 */
#include "Login/WelcomeView.h"

#include <utility>

#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Login/PlatformNotices.h"
#include "Login/PlatformSignIn.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "platform-library/FZCore.h"

namespace {

constexpr char kBackground[] = "intro/intro.jpg";
constexpr ButtonPictures kGuestButton{"Common/welcome/icon_quickstart_normal.png",
                                      "Common/welcome/icon_quickstart_pressed.png"};
constexpr ButtonPictures kGoogleButton{"Common/welcome/icon_googleplus_normal.png",
                                       "Common/welcome/icon_googleplus_pressed.png"};
constexpr int kButtonSpread = 160;
constexpr int kButtonsAboveBottom = 290;
constexpr int kViewZ = 10;
constexpr int kButtonZ = 20;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

WelcomeView::WelcomeView(engine::Node* parent, std::string_view last_provider)
    : layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), kViewZ)) {
  WindowCensus::Count(*this);
  AddPicture(*layer_, kBackground, ToEngine(ScreenCenter()));
  // Starts one screen height below its place, and the move brings it up by the same distance.
  layer_->SetPosition({0, -ScreenHeight()});
  layer_->Run(engine::MoveBy(kSlideSeconds, {0, ScreenHeight()}));

  if (last_provider == FZ::TYPE_PROVIDER_GOOGLE) {
    menuGoogleCallback();
  } else if (last_provider == FZ::TYPE_PROVIDER_GAMECENTER) {
    menuGameCenterCallback();
  } else {
    // A guest, or a provider not matched above, gets the buttons. On the other branches they are
    // not created.
    _CreateButtons();
  }
}

void WelcomeView::_CreateButtons() {
  const auto add = [this](const ButtonPictures& pictures, int x, void (WelcomeView::*on_click)()) {
    auto item = CreatePictureItem(pictures, [this, on_click] { (this->*on_click)(); });
    layer_->AddChild(engine::MakeRef<engine::Menu>(item), kButtonZ)
        ->SetPosition({x, kButtonsAboveBottom});
  };
  add(kGuestButton, kScreenCenterX - kButtonSpread, &WelcomeView::menuQuickStartCallback);
  add(kGoogleButton, kScreenCenterX + kButtonSpread, &WelcomeView::menuGoogleCallback);
}

int WelcomeView::ProcLogic() {
  // The text is taken out as it is shown, so later polls do not open the popup again.
  if (!error_text_.empty())
    CustomPopupWin::AutoCreateCustomPopupWin(std::exchange(error_text_, {}));
  return closed_;
}

void WelcomeView::menuQuickStartCallback() {
  // A click before the platform library is initialized does nothing, and the player can click
  // again.
  if (FZCore::IsInitialized()) _SignUp(FZ::TYPE_PROVIDER_GUEST);
}

void WelcomeView::menuGoogleCallback() { _SignUp(FZ::TYPE_PROVIDER_GOOGLE); }

void WelcomeView::menuGameCenterCallback() { _SignUp(FZ::TYPE_PROVIDER_GAMECENTER); }

void WelcomeView::_SignUp(const std::string& provider) {
  FZCore::Signup(provider,
                 BehindWaitScreen([this, provider, alive = lifetime()](const FZResult& result) {
                   // The answer may come after the view is gone, so the lifetime is checked before
                   // `this` is touched. The wait screen has already been turned off by then, as
                   // BehindWaitScreen does that before calling this.
                   if (alive.expired()) return;
                   result.ok() ? OnSuccess(provider) : OnFail();
                 }));
}

void WelcomeView::OnSuccess(const std::string& provider) {
  AdoptPlatformAccount(provider);
  signed_up_ = true;
  closed_ = true;
}

void WelcomeView::OnFail() {
  // Kept for ProcLogic, which opens the popup on the next poll.
  error_text_ = PlatformErrorText();
  closed_ = true;
}
