/*
 * Wraps SelectWindow and the self-running popups in single calls. The dialogs go to the caller,
 * who owns them and polls them, for example through ProcWindowSelect; the network and warning
 * popups are created without handing anything back.
 */
#include "Common/Windows/StandardPopups.h"

#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Table/CommonTextTable.h"

namespace {

constexpr int kWarningFontSize = 31;
constexpr int kBodyMargin = 68;
constexpr TextStyle kBody{.color = palette::kBody};
constexpr TextStyle kMoraleText{.size = 32, .fit = {520, 250}};
constexpr Point kMoraleTextPlace{70, 200};

std::unique_ptr<SelectWindow> CreateDialog(const SelectOptions& options, std::string_view text,
                                           int text_size) {
  auto window = std::make_unique<SelectWindow>(options);
  // Empty text adds no label, which lets CheckMoraleWindow put its own in the body.
  if (!text.empty()) window->AddLabelCenter(text, kBodyMargin, kBody.Sized(text_size));
  return window;
}

}  // namespace

std::unique_ptr<SelectWindow> CreateSysytemWindow(std::string title, std::string_view text,
                                                  int text_size) {
  // OK is the left button here, so pressing it gives Left, while in CreateSelectWindow OK gives
  // Right.
  return CreateDialog({.title = std::move(title), .left = XeLocalizedString("OK")}, text,
                      text_size);
}

std::unique_ptr<SelectWindow> CreateSelectWindow(std::string title, std::string_view text,
                                                 const DialogOptions& options) {
  return CreateDialog({.title = std::move(title),
                       .left = XeLocalizedString("CANCEL"),
                       .right = XeLocalizedString("OK"),
                       .origin = options.origin},
                      text, options.text_size);
}

std::unique_ptr<SelectWindow> CheckMoraleWindow(int needed) {
  // Exactly enough is enough: with 10 needed, a morale of 10 returns null and 9 opens the dialog.
  // Callers must check for null.
  if (Game().lord().morale >= needed) return nullptr;
  auto window = CreateSelectWindow(XeLocalizedString("CAUTION"), {});
  window->AddLabel(XeLocalizedString("MORALE_LACK"), kMoraleTextPlace, kMoraleText);
  return window;
}

bool ProcWindowSelect(SelectWindow* window, SelectResult& result) {
  // `result` is written only when this returns true, so until then it keeps the caller's value.
  if (!window || !window->ProcLogic()) return false;
  result = window->result();
  return true;
}

void CreateNetWorkFailWindow() {
  CustomPopupWin::AutoCreateCustomPopupWinSingle(CommonText("NetworkError") + "\n" +
                                                 XeLocalizedString("RETRY"));
}

void CreateWarningMsgWindow(std::string text, std::function<void()> on_close) {
  SvInfoWinText::Create(std::move(text), kWarningFontSize)->SetExitFunction(std::move(on_close));
}
