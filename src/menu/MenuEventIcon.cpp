/*
 * Runs the sale icon from its entrance to the end of its countdown. An entrance effect plays
 * first, then _Settle swaps it for the looping one and adds three captions that fade in and out by
 * turns. The owner calls Proc once a frame, which refreshes the time and reports the end. The
 * picture and the touch area are separate objects on the layer.
 */
#include "menu/MenuEventIcon.h"

#include <algorithm>

#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Fx/SvFileCreator.h"
#include "engine/actions/Actions.h"

namespace {

constexpr std::string_view kEntrance = "Event_icon/event_icon_in.tln";
constexpr std::string_view kLoop = "Event_icon/event_icon.tln";
constexpr float kEntranceSeconds = 0.6f;

constexpr Point kIconAt{kScreenWidth - 160, 180};
constexpr Rect kTouchArea = Rect::Around({kScreenWidth - 160, 160}, {70, 70});
constexpr engine::Vec2 kCaptionAt{-5, 36};
constexpr TextStyle kCaption{.size = 16, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kTimeLeft = kCaption.Sized(15).Fitted({116, 45});
constexpr int kTurns = 3;
constexpr float kFadeSeconds = 1;

std::string TimeLeftText(const Timer& countdown) {
  // Held at 0, so a countdown that has run past its end does not show a negative time.
  return StringFormat(XeLocalizedString("SHOP_CHAR_03"),
                      SARVOTH::MathUtil::retDHMS2_inTime2(std::max(countdown.GetTime(), 0)));
}

}  // namespace

MenuEventIcon::MenuEventIcon(engine::Node* layer, int seconds)
    : countdown_(seconds),
      icon_(layer->AddChild(engine::MakeRef<engine::Node>())),
      button_(std::make_unique<CommonBtnText>(layer, kTouchArea)) {
  icon_->SetPosition(ToEngine(kIconAt));
  icon_->AddChild(SvFileCreator::CreateFx(kEntrance));
  // Until this fires time_left_ stays null, which Proc allows for.
  icon_->Run(Delayed(kEntranceSeconds, engine::Call([this] { _Settle(); })));
}

void MenuEventIcon::_Settle() {
  // Must come first, since it would take the new loop and captions away as well.
  icon_->RemoveAllChildren();
  icon_->AddChild(SvFileCreator::CreateFx(kLoop));
  _AddCaption(XeLocalizedString("SHOP_CHAR_01"), kCaption, 0);
  _AddCaption(XeLocalizedString("SHOP_CHAR_02"), kCaption, 1);
  time_left_ = _AddCaption(TimeLeftText(countdown_), kTimeLeft, 2);
}

SvLabelTTF* MenuEventIcon::_AddCaption(std::string_view text, const TextStyle& style, int turn) {
  using namespace engine;
  constexpr float kTurnSeconds = 2 * kFadeSeconds;
  SvLabelTTF* caption = CreateSvLabelEx(icon_.get(), text, {}, style);
  caption->SetPosition(kCaptionAt);
  caption->SetOpacity(0);
  // Each caption has 2 seconds of a 6-second round. The second one waits 2, fades in and out over
  // 2, then waits 2 more, so no two are seen together.
  caption->Run(
      RepeatForever(Sequence(Delay(kTurnSeconds * turn), FadeIn(kFadeSeconds),
                             FadeOut(kFadeSeconds), Delay(kTurnSeconds * (kTurns - 1 - turn)))));
  return caption;
}

bool MenuEventIcon::Proc() {
  // Rewritten every frame, whether or not the caption is faded in.
  if (time_left_) time_left_->SetText(TimeLeftText(countdown_));
  return countdown_.Proc();
}

void MenuEventIcon::SetVisible(bool visible) {
  icon_->SetVisible(visible);
  // The button is not a child of icon_, so hiding the icon alone would leave the spot open to
  // taps.
  button_->SetVisible(visible);
}
