/*
 * Keeps at most one wait window: a platform one stays until Off, any other is replaced.
 */
#include "Common/Windows/SvWaitWindowGlobal.h"

#include <utility>

void SvWaitWindowGlobal::On(bool platform) {
  if (window_ && window_->IsPlatform()) return;
  Off();
  window_ = SvWaitWindow::Create(platform);
}

void SvWaitWindowGlobal::Off() {
  if (const auto window = std::exchange(window_, nullptr)) window->Close();
}
