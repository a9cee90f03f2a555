/*
 * Steps a banner through opening, an optional count, a wait and closing, one step at most per
 * Poll(). frames_ goes up on each call and is reset when a wait begins.
 */
#include "Common/Windows/BannerRound.h"

#include "Common/Windows/PopupChrome.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"

namespace {
constexpr int kFramesShown = 200;
constexpr float kZoomSeconds = 0.2f;
constexpr float kCountedDimSeconds = 0.3f;
}  // namespace

int BannerRound::Poll() {
  ++frames_;
  const bool tapped = PolledTouch().TouchPress();
  // Taps during opening and closing are left for others.
  if (tapped && step_ != Step::Opening && step_ != Step::Closing) SwallowTouch();
  switch (step_) {
    case Step::Opening:
      if (!chrome_.IsOpen()) break;
      frames_ = 0;
      step_ = count_ ? Step::Counting : Step::Waiting;
      break;
    case Step::Counting:
      if (!count_(tapped)) break;
      step_ = Step::Counted;
      frames_ = 0;
      break;
    case Step::Waiting:
    case Step::Counted:
      // Without a tap, the banner closes on the 201st poll of the wait.
      if (tapped || frames_ > kFramesShown)
        _Close(step_ == Step::Counted ? kCountedDimSeconds : kZoomSeconds);
      break;
    case Step::Closing: return chrome_.IsClosed();
  }
  return 0;
}

bool BannerRound::CloseIfWaiting() {
  // A banner whose count has ended is refused as well.
  if (step_ != Step::Waiting) return false;
  _Close(kZoomSeconds);
  return true;
}

void BannerRound::_Close(float dim_seconds) {
  chrome_.Close(Timing{.duration = dim_seconds});
  step_ = Step::Closing;
}
