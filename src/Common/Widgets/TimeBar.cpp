/*
 * Shows a countdown as a gauge that fills while time runs out, with the time as digits, a label or
 * both. SetTime and SetTimeFont choose the form and go through _Begin, which stores the total,
 * restarts the clock and calls Proc. _Show draws a number of seconds in whichever forms exist.
 */
#include "Common/Widgets/TimeBar.h"

#include <algorithm>

#include "Common/Widgets/Labels.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "engine/text/Label.h"

TimeBar::TimeBar(engine::Node* layer, AniFileData* file, GaugeFrames frames, Point at,
                 const GaugeOptions& options, ColorWord color)
    : file_(file),
      gauge_frame_{frames.row, frames.fill},
      color_(color),
      at_(ToDesign(ToEngine(at, options.coords))),
      text_at_(at_ - Point(0, 8)),
      text_z_(std::max(options.z, options.fill_z)),
      back_width_(GetFrameWidth(file, {frames.row, frames.back})),
      gauge_width_(GetFrameWidth(file, gauge_frame_)),
      layer_(engine::MakeRef<engine::Node>()),
      back_(layer_.get(), file, {frames.row, frames.back}, at_, {.z = options.z}),
      gauge_(layer_.get(), file, gauge_frame_, at_, {.z = options.fill_z}) {
  if (layer) layer->AddChild(layer_.get(), options.z);
  gauge_.SpriteChangeW(file, gauge_frame_, {.width = 0});
}

void TimeBar::SetTime(DigitRow digits, TimeLeft time) {
  digits_ = TimeDigits(digits);
  _Begin(time);
}

void TimeBar::SetTime(DigitRow digits, TimeLeft time, Point text_at) {
  text_at_ = text_at;
  SetTime(digits, time);
}

// The shift adds to the stored place, so two calls with (0, 5) move the text by 10 in all.
void TimeBar::SetTimePos(DigitRow digits, TimeLeft time, Point move_text_by) {
  SetTime(digits, time, text_at_ + move_text_by);
}

void TimeBar::SetTimeFont(int size, TimeLeft time, Point offset) {
  // The label is made once; a later call leaves its size and place as they were.
  if (!label_) {
    label_ = CreateLabelEx(layer_.get(), "", at_ + offset,
                           {.size = size, .align = Align::Center, .z = text_z_ + 5});
  }
  _Begin(time);
}

void TimeBar::SetText(std::string_view text, Point offset, TextStyle style) {
  style.size = kCaption.size;
  style.z = text_z_ + 2;
  CreateSvLabelEx(layer_.get(), text, at_ + offset, style);
}

void TimeBar::SetCompleteSpr(AniFileData* file, Frame frame, int dy) {
  complete_file_ = file;
  complete_frame_ = frame;
  complete_dy_ = dy;
  // The time may already be up when the sprite is set.
  if (finished_) _ShowComplete();
}

void TimeBar::_Begin(TimeLeft time) {
  complete_.reset();
  total_ = time.total;
  _Restart(std::max(time.remaining, 0));
  Proc();
}

void TimeBar::_Show(int seconds) {
  if (label_) label_->SetText(GetStringSec(seconds));
  if (digits_) _ShowDigits(seconds);
  if (total_ <= 0) return;
  // Of 60 seconds with 15 left, a gauge 200 wide keeps 200 * 15 / 60 = 50 empty and shows 150. The
  // cap at total_ stops the width from going below 0.
  const int to_go = static_cast<int>(int64_t{std::min(seconds, total_)} * gauge_width_ / total_);
  gauge_.SpriteChangeW(file_, gauge_frame_, {.width = gauge_width_ - to_go}, color_);
}

void TimeBar::_ShowDigits(int seconds) {
  if (seconds == 0) return digits_.Hide();
  const auto span = SARVOTH::MathUtil::retDHMS2_inTime(seconds);
  int glyphs = SZ_GetNumberOfDigit(span.first) + 1;
  if (span.unit != SARVOTH::MathUtil::TimeUnit::Second) {
    glyphs += SZ_GetNumberOfDigit(span.second) + 1;
  }
  // Centres the row on the background: 12 and 5 with their two marks are 5 glyphs, so a half of 8
  // starts it 40 left of the middle.
  const int half = (digits_.DigitWidth() - 1) / 2;
  digits_.Show(layer_.get(), span, text_at_ + Point(back_width_ / 2 - glyphs * half, 0),
               {.digit = 2 * half, .mark = 3 * half}, {.z = text_z_ + 1});
}

void TimeBar::_ShowComplete() {
  // Frame 0 stands for no sprite to show.
  if (complete_frame_.frame == 0) return;
  const Point at(text_at_.x + back_width_ / 2, at_.y + complete_dy_);
  complete_ = LayerAddSprite(layer_.get(), complete_file_, complete_frame_, at, {.z = text_z_ + 1});
}
