// Counts its holder as an open window for as long as it lives: the tutorial's icons hide while any
// window is open. A window holds one as a member, and never pairs the count's calls by hand.
#pragma once

#include "Common/Models/GameController.h"

class WindowKey {
 public:
  WindowKey() { Game().OpenWindowKey(); }
  ~WindowKey() { Game().CloseWindowKey(); }
  WindowKey(const WindowKey&) = delete;
  WindowKey& operator=(const WindowKey&) = delete;
};
