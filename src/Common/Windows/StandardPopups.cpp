#include "Common/Windows/StandardPopups.h"

#include <utility>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Table/CommonTextTable.h"

namespace {
constexpr int kWarningFontSize = 31;
}

void CreateNetWorkFailWindow() {
  CustomPopupWin::AutoCreateCustomPopupWinSingle(CommonText("NetworkError") + "\n" +
                                                 XeLocalizedString("RETRY"));
}

void CreateWarningMsgWindow(std::string text, std::function<void()> on_close) {
  SvInfoWinText::Create(std::move(text), kWarningFontSize)->SetExitFunction(std::move(on_close));
}
