// A countdown shown in digit pictures or as text, or not shown at all.
// It runs from its construction; stop it at once to show a fixed duration.
#pragma once

#include "Common/Widgets/Countdown.h"
#include "Common/Widgets/TimeDigits.h"

namespace engine {
class Label;
}

struct TimerOptions {
  int z = 10;
  Coords coords = Coords::Design;  // Engine for a timer in a scroll view's content.
  ColorWord color = kAsStored;     // Of the digit pictures.
  bool show_digits = true;
};

class Timer : public Countdown {
 public:
  // The digits begin 35 points right of `at`. Without a file, a text is centred on it.
  Timer(engine::Node* layer, DigitRow digits, int seconds, Point at,
        const TimerOptions& options = {});
  explicit Timer(int seconds);

  void Start() { running_ = true; }
  void SetTime(int seconds);
  // The picture that takes the digits' place when the time is up.
  void SetCompleteSpr(AniFileData* file, Frame frame = kTimeCompleteFrame);

 private:
  void _Show(int seconds) override;
  void _ShowComplete() override;

  TimerOptions options_;
  Point at_;
  Attached<engine::Node> layer_;
  TimeDigits digits_;
  engine::Label* label_ = nullptr;
  engine::RefPtr<AniFileData> complete_file_;
  Frame complete_frame_;
  Attached<engine::Sprite> complete_;
};
