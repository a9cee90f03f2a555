/*
 * Draws a Countdown through two overrides: _Show for the running seconds and _ShowComplete for the
 * end. Digit pictures are used when there is a digit file, and a centred label otherwise. Both
 * hang under a layer of the timer's own.
 */
#include "Common/Widgets/Timer.h"

#include <algorithm>

#include "Common/Widgets/Labels.h"
#include "animation/SpriteFunctions.h"
#include "engine/text/Label.h"

namespace {
constexpr Point kTwoValuesAt{35, 0};
constexpr Point kSecondsAt{65, 0};
constexpr Point kCompleteAt{80, 0};
}  // namespace

Timer::Timer(engine::Node* layer, DigitRow digits, int seconds, Point at,
             const TimerOptions& options)
    : options_(options),
      at_(ToDesign(ToEngine(at, options.coords))),
      layer_(engine::MakeRef<engine::Node>()),
      digits_(digits) {
  if (layer) layer->AddChild(layer_.get(), options.z);
  if (!digits_) {
    label_ = CreateLabelEx(layer_.get(), "", at_, {.align = Align::Center, .z = options.z + 5});
  }
  SetTime(std::max(seconds, 0));
}

// With no layer, digit file or label, _Show returns before it uses layer_.
Timer::Timer(int seconds) { _Restart(std::max(seconds, 0)); }

void Timer::SetTime(int seconds) {
  _Restart(seconds);
  Proc();
}

void Timer::SetCompleteSpr(AniFileData* file, Frame frame) {
  complete_file_ = file;
  complete_frame_ = frame;
  finished_ = false;
  Proc();
}

void Timer::_Show(int seconds) {
  complete_.reset();
  if (label_) label_->SetText(GetStringSec(seconds));
  if (!digits_ || !options_.show_digits) return;
  const auto span = SARVOTH::MathUtil::retDHMS2_inTime(seconds);
  // Seconds alone make one value instead of two, so they begin 30 points further right: 65 instead
  // of 35.
  const bool alone = span.unit == SARVOTH::MathUtil::TimeUnit::Second;
  digits_.Show(layer_.get(), span, at_ + (alone ? kSecondsAt : kTwoValuesAt),
               {.digit = digits_.DigitWidth() - 2, .before_mark = 2, .mark = 20},
               {.z = options_.z, .color = options_.color});
}

void Timer::_ShowComplete() {
  // Without a picture the last digits stay.
  if (!complete_file_) return;
  digits_.Hide();
  complete_ = LayerAddSprite(layer_.get(), complete_file_, complete_frame_, at_ + kCompleteAt,
                             {.z = options_.z});
}
