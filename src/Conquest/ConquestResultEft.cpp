/*
 * Shows a win or lose banner on a layer that unfolds vertically, waits, and folds away again. The
 * layer's vertical scale drives the state machine: animations change it, and the polls compare it
 * with 1 or 0 to move on. The wait is counted in polls, not in seconds, so its length depends on
 * how often the owner calls.
 */
#include "Conquest/ConquestResultEft.h"

#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleResultBanner.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kBackdrop{0, 2};  // Of the reward popup file.
constexpr int kFramesShown = 200;
constexpr float kUnfoldDelay = 0.2f;
constexpr float kUnfoldSeconds = 0.2f;
// The banners stand this far above the screen's middle in the window that they were drawn for.
constexpr int kBannerDrop = 300;

}  // namespace

ConquestResultEft::ConquestResultEft(engine::Node* parent, bool won, int z)
    : won_(won),
      file_(AniFileData::AniLoad(kBattlePopupFile)),
      layer_(parent->AddChild(engine::MakeRef<engine::Layer>(), z)) {
  // Starting flat keeps the polls in Opening until the unfolding brings the scale to 1.
  layer_->SetScaleY(0);
  screen_button_ =
      std::make_unique<CommonBtnText>(layer_.get(), Rect{0, 0, kScreenWidth, ScreenHeight()});
  AniFileData* popup = GetAniFile(AniFile::RewardPopup);
  const int height = GetFrameHeight(popup, kBackdrop);
  LayerAddSprite(layer_.get(), popup, kBackdrop, {0, (ScreenHeight() - height) / 2});
  CreateEffect();
}

ConquestResultEft::~ConquestResultEft() = default;

void ConquestResultEft::CreateEffect() {
  layer_->Run(Delayed(kUnfoldDelay, engine::ScaleTo(kUnfoldSeconds, 1)));
  const int top = ScreenHeight() / 2 - kBannerDrop;
  if (won_) {
    PlayWinBanner(*layer_, file_.get(), top, true);
  } else {
    PlayLoseBanner(*layer_, file_.get(), top);
  }
}

int ConquestResultEft::ProcLogic() {
  switch (state_) {
    case State::Opening:
      if (layer_->GetScaleY() >= 1) state_ = State::Shown;
      break;
    case State::Shown:
      // The limit of 200 is passed on the 201st poll in this state; a tap ends the wait sooner.
      if (++frames_ > kFramesShown || screen_button_->Clicked()) EndEffect();
      break;
    case State::Closing:
      // The end is reported by the next poll, not by this one.
      if (layer_->GetScaleY() <= 0) state_ = State::Finished;
      break;
    case State::Finished: return 1;
  }
  return 0;
}

void ConquestResultEft::EndEffect() {
  // Whatever still runs on the layer itself is stopped first, so that it can't work against the
  // folding.
  layer_->StopAllActions();
  layer_->Run(engine::ScaleTo(kUnfoldSeconds, 1, 0));
  state_ = State::Closing;
}
