// A notice that a scene waits for. Nothing goes on until the player has dismissed it,
// so the back key does exactly what OK does.
#pragma once

#include <functional>
#include <string>

#include "Common/Windows/CustomPopupWin.h"

void ContinueAfter(CustomPopupWin* notice, const std::function<void()>& next);

// Shows `text` in the place of any other single popup, and then returns to the title.
void NotifyThenGoToTitle(std::string text);
// The same, with a second line that says where the game will go.
void ReportFailureThenGoToTitle(const std::string& reason);
