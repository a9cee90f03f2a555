/*
 * Draws a short banner of gains on a layer of its own. The constructor lays out a row of sprites
 * for each positive gain, gives each sprite a fade, and sets the layer moving. ProcLogic then only
 * compares the layer's position with the end of that move, so no other state is kept.
 */
#include "Common/Windows/BonusSubWindow.h"

#include <string>

#include "Common/Models/GameController.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kZ = 51;
constexpr Frame kFameCaption{2, 0};
constexpr Frame kPointsCaption{2, 1};
constexpr int kDigitStep = 35;
constexpr float kRise = 100;
// Shared by the fades and the rise, so the sprites vanish just as the layer arrives.
constexpr Timing kFade{.delay = 0.3f, .duration = 0.4f};

}  // namespace

BonusSubWindow::BonusSubWindow(const MsgPioneerGain& gain)
    : layer_(Game().views.scene_layer->AddChild(engine::MakeRef<engine::Layer>(), kZ)) {
  WindowCensus::Count(*this);
  if (gain.added_fame != 0 || gain.added_pioneer_point != 0) {
    CreateBaseEft(gain.added_fame, gain.added_pioneer_point);
  }
}

void BonusSubWindow::CreateBaseEft(int fame, int points) {
  const int y = ScreenHeight() / 2 - 250;
  _AddLine(kFameCaption, 270, y, fame);
  _AddLine(kPointsCaption, 260, y + 80, points);
  layer_->Run(Delayed(kFade.delay, engine::MoveTo(kFade.duration, {0, kRise})));
}

void BonusSubWindow::_AddLine(Frame caption, int caption_x, int y, int value) {
  // The other line keeps its own height, so a missing fame line leaves a gap.
  if (value <= 0) return;
  const AniFileData* file = GetAniFile(AniFile::RewardPopup);
  const auto add = [&](Frame frame, Point at) {
    SpriteChangeAlphaTo(LayerAddSprite(layer_.get(), file, frame, at), 0, kFade);
  };
  const ANI_SPRITE* caption_part = GetSpriteBase2(file, caption, 0);
  const int shift = caption_part ? caption_part->width / 2 : 0;

  add(caption, {caption_x, y - 6});
  add(reward_frames::kPlus, {shift + 330, y});
  int x = shift + 360;
  for (const char digit : std::to_string(value)) {
    // Digit frames follow the zero in order; 120 puts 1, 2 and 0 at x, x + 35 and x + 70.
    add(reward_frames::kZero + (digit - '0'), {x, y});
    x += kDigitStep;
  }
}

int BonusSubWindow::ProcLogic() { return layer_->GetPosition().y == kRise; }
