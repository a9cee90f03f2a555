// The shared notice: a message and an OK button, shown in the director's overlay,
// where it outlasts scene changes.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Common/Windows/PopupWindow.h"

class CustomPopupWin : public PopupWindow {
 public:
  static CustomPopupWin* AutoCreateCustomPopupWin(std::string message);
  // Replaces the earlier single popup, without running either of that one's functions.
  static CustomPopupWin* AutoCreateCustomPopupWinSingle(std::string message);
  static bool IsExistSinglePopUp();

  explicit CustomPopupWin(std::string message);

  const std::string& message() const { return message_; }
  // Runs after OK has closed the popup.
  void SetCloseFunction(std::function<void()> function) { close_function_ = std::move(function); }

 private:
  void _CreateCaption();
  void _CreateMessage();
  void OnBackKey() override { OnClickedExitBtn(); }
  void OnCompleteClose() override;

  std::string message_;
  std::function<void()> close_function_;
};
