// Shows and hides the one wait window:
// a dimmed screen with a spinner, above every scene, that lets no touch through.
#pragma once

#include "Common/Util/Singleton.h"
#include "Common/Windows/SvWaitWindow.h"

class SvWaitWindowGlobal : public Sv::Singleton<SvWaitWindowGlobal> {
 public:
  ~SvWaitWindowGlobal() override { Off(); }

  // `platform` is for waits on the account platform, which later requests do not replace.
  void On(bool platform);
  void Off();
  bool IsOn() const { return window_ != nullptr; }

 private:
  engine::RefPtr<SvWaitWindow> window_;
};
