// A notice that a scene waits for. Nothing goes on until the player has dismissed it,
// so the back key does exactly what OK does.
#pragma once

#include <functional>

#include "Common/Windows/CustomPopupWin.h"

inline void ContinueAfter(CustomPopupWin* notice, const std::function<void()>& next) {
  notice->SetCloseFunction(next);
  notice->SetExitFunction(next);
}
