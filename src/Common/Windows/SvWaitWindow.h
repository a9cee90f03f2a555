// A dimmed screen, a spinner and a touch lock, all in the director's overlay.
// SvWaitWindowGlobal shows and hides the one there is.
#pragma once

#include "Common/Windows/SvLoadingImg.h"

class SvWaitWindow : public engine::Layer {
 public:
  // Already shown. `platform` is for waits on the account platform.
  static engine::RefPtr<SvWaitWindow> Create(bool platform);

  // Takes all three out of the overlay.
  void Close();
  bool IsPlatform() const { return platform_; }

 private:
  void Init(bool platform);

  bool platform_ = false;
  Attached<SvLoadingImg> spinner_;
  // Held rather than looked up by its tag, so that closing cannot take another window's lock.
  Attached<engine::Node> lock_;
};
