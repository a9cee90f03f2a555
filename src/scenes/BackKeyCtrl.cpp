#include "scenes/BackKeyCtrl.h"

#include <utility>

#include "Common/Settings/BaseText.h"
#include "Common/Windows/CustomPopupWin.h"
#include "scenes/SvApplication.h"

void BackKeyCtrl::BackKeyTouched(int argument) {
  if (one_shot_handler) return std::exchange(one_shot_handler, nullptr)(argument);
  if (_IsConfirming()) return;

  state_ = State::Confirming;
  confirmation_ = CustomPopupWin::AutoCreateCustomPopupWinSingle(BaseText("APP_END_TEXT"));
  confirmation_->AddExitBtn();
  // The popup is an overlay and may outlast the scene.
  const engine::WeakPtr<BackKeyCtrl> self = this;
  confirmation_->SetCloseFunction([self] {
    if (self) self->OnPushExitBtn();
  });
  confirmation_->SetExitFunction([self] {
    if (self) self->OnPushCloseBtn();
  });
}

int BackKeyCtrl::Proc() {
  if (_IsConfirming()) return 0;
  if (std::exchange(state_, State::Idle) == State::ExitChosen) CloseGameApplication();
  return 1;
}

// Another single popup replaces ours without a word, which counts as a no.
bool BackKeyCtrl::_IsConfirming() const { return state_ == State::Confirming && confirmation_; }
