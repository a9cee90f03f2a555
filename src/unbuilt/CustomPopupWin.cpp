/*
 * Makes popups that wait for no button: a timer with no delay removes each one and then runs its
 * exit function, or its close function if no exit function is set. The timer gives the creator
 * time to set these after the constructor returns.
 */
#include "Common/Windows/CustomPopupWin.h"

#include "engine/core/Director.h"
#include "unbuilt/Unbuilt.h"

namespace {
constexpr int kSinglePopupTag = 21;
}

void PopupWindow::AddExitBtn() {}

CustomPopupWin::CustomPopupWin(std::string message) : message_(std::move(message)) {
  ReportUnbuilt("CustomPopupWin");
  ScheduleOnce(
      [this] {
        RemoveFromParent();
        if (const auto& finish = exit_function_ ? exit_function_ : close_function_) finish();
      },
      0);
}

CustomPopupWin* CustomPopupWin::AutoCreateCustomPopupWin(std::string message) {
  // The director's reference keeps the popup alive after this one ends, so the caller must not
  // delete the returned pointer.
  const auto popup = engine::MakeRef<CustomPopupWin>(std::move(message));
  engine::Director::Get().AddCustomRenderNode(popup);
  return popup.get();
}

CustomPopupWin* CustomPopupWin::AutoCreateCustomPopupWinSingle(std::string message) {
  // The earlier popup goes first, so the tag never stands for two.
  engine::Director::Get().DelCustomRenderNodeByTag(kSinglePopupTag);
  CustomPopupWin* popup = AutoCreateCustomPopupWin(std::move(message));
  popup->SetTag(kSinglePopupTag);
  return popup;
}

bool CustomPopupWin::IsExistSinglePopUp() {
  return engine::Director::Get().IsCustomRenderNode(kSinglePopupTag) != nullptr;
}
