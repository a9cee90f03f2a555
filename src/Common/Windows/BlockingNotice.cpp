/*
 * Hangs one follow-up on both ways out of a popup, and uses that to return to the title after a
 * message.
 */
#include "Common/Windows/BlockingNotice.h"

#include <utility>

#include "Common/Models/GameController.h"
#include "Table/CommonTextTable.h"

void ContinueAfter(CustomPopupWin* notice, const std::function<void()>& next) {
  // With only one set, the other way out would skip `next`.
  notice->SetCloseFunction(next);
  notice->SetExitFunction(next);
}

void NotifyThenGoToTitle(std::string text) {
  ContinueAfter(CustomPopupWin::AutoCreateCustomPopupWinSingle(std::move(text)),
                GameController::ChangeTitleScene);
}

void ReportFailureThenGoToTitle(const std::string& reason) {
  NotifyThenGoToTitle(reason + "\n" + CommonText("GoToTitleScene"));
}
