/*
 * Shows one line of text over a stretched band, both fading in, with the text then pulsing until
 * it is hidden. The nodes are created by the first message and kept when hidden, so a later
 * message reuses them.
 */
#include "Login/InfoLine.h"

#include <utility>

#include "Common/Util/Fonts.h"
#include "Common/Widgets/Pictures.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

using engine::FadeTo;

constexpr char kBand[] = "Common/introMessageBox.png";
constexpr float kBandStretch = 4;
constexpr float kTextSize = 25;
constexpr int kZ = 2;
constexpr float kFadeSeconds = 1;
constexpr int kDimmed = 100;

}  // namespace

void InfoLine::_Create() {
  const engine::Vec2 at(kScreenCenterX, 0.2f * ScreenHeight());
  band_ = AddPicture(parent_, kBand, at, kZ);
  band_->SetScaleX(kBandStretch);
  label_ = parent_.AddChild(engine::MakeRef<engine::Label>("", kFontRegular, kTextSize), kZ);
  label_->SetPosition(at);
}

void InfoLine::_SetInfoMessage(std::string_view text) {
  if (!label_) _Create();
  label_->SetText(text);
  // While the line is shown, a new text only replaces the words; running the actions again would
  // stack a second endless pulse.
  if (std::exchange(shown_, true)) return;
  band_->Run(FadeTo(kFadeSeconds, 255));
  label_->Run(engine::RepeatForever(
      engine::Sequence(FadeTo(kFadeSeconds, kDimmed), FadeTo(kFadeSeconds, 255))));
}

void InfoLine::_HideMessage() {
  if (!label_) return;
  shown_ = false;
  for (engine::Node* node : {band_, static_cast<engine::Node*>(label_)}) {
    // The pulse never ends by itself and would work against the fade-out.
    node->StopAllActions();
    node->Run(FadeTo(kFadeSeconds, 0));
  }
}
