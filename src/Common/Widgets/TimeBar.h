// A countdown on a gauge that fills as the time runs out, with an optional caption.
// It is idle, and its gauge empty, until one of the SetTime forms is called.
#pragma once

#include <string_view>

#include "Common/Widgets/Countdown.h"
#include "Common/Widgets/GaugeFrames.h"
#include "Common/Widgets/TextStyle.h"
#include "Common/Widgets/TimeDigits.h"
#include "animation/AniSprite.h"

namespace engine {
class Label;
}

// In seconds.
struct TimeLeft {
  int total = 0;
  int remaining = 0;
};

class TimeBar : public Countdown {
 public:
  static constexpr TextStyle kCaption{.size = 21};

  // `color` tints the fill.
  TimeBar(engine::Node* layer, AniFileData* file, GaugeFrames frames, Point at,
          const GaugeOptions& options = {}, ColorWord color = kAsStored);

  // Digit pictures, centred half the background's width right of the text position, which is at
  // first 8 points above the bar's. Without a file there is only the gauge.
  void SetTime(DigitRow digits, TimeLeft time);
  void SetTime(DigitRow digits, TimeLeft time, Point text_at);
  void SetTimePos(DigitRow digits, TimeLeft time, Point move_text_by);
  // Text, centred `offset` from the bar's position.
  void SetTimeFont(int size, TimeLeft time, Point offset);

  // A caption of size 21, `offset` from the bar's position.
  void SetText(std::string_view text, Point offset, TextStyle style = kCaption);
  // The picture shown in the middle, `dy` below the bar's position, when the time is up.
  // Frame 0 of a row stands for none.
  void SetCompleteSpr(AniFileData* file, Frame frame = kTimeCompleteFrame, int dy = 0);
  void Start() { _Restart(); }

  engine::Sprite* GetBackSprite() const { return back_.GetSprite(); }
  int GetPosX() const { return at_.x; }
  int GetPosY() const { return at_.y; }
  int GetWidth() const { return gauge_width_; }

 private:
  void _Begin(TimeLeft time);
  void _Show(int seconds) override;
  void _ShowDigits(int seconds);
  void _ShowComplete() override;

  engine::RefPtr<AniFileData> file_;
  Frame gauge_frame_;
  ColorWord color_;
  Point at_;
  Point text_at_;
  int text_z_;
  int back_width_;
  int gauge_width_;
  int total_ = 0;
  Attached<engine::Node> layer_;
  AniSprite back_;
  AniSprite gauge_;
  TimeDigits digits_;
  engine::Label* label_ = nullptr;
  engine::RefPtr<AniFileData> complete_file_;
  Frame complete_frame_;
  int complete_dy_ = 0;
  Attached<engine::Sprite> complete_;
};
