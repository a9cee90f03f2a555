// A span of time in digit pictures, such as "5h 10m": what Timer and TimeBar show.
// The row holds the ten digits, then the marks for days, hours, minutes and seconds.
#pragma once

#include <string>

#include "Common/Util/MathUtil.h"
#include "animation/AniFileData.h"
#include "animation/Attached.h"

// The same span as text. A negative one is "0s".
std::string GetStringSec(int seconds);

// Where a countdown's digits come from.
struct DigitRow {
  AniFileData* file = nullptr;
  Frame zero{};
};

// The countdown digits of the common menu file, and the picture that follows them at the end.
DigitRow StandardTimeDigits();
inline constexpr Frame kTimeCompleteFrame{23, 15};

class TimeDigits {
 public:
  struct Spacing {
    int digit = 0;        // From one digit to the next.
    int before_mark = 0;  // Added after a number.
    int mark = 0;         // From a mark to the next number.
  };

  TimeDigits() = default;
  explicit TimeDigits(DigitRow row) : file_(row.file), zero_(row.zero) {}

  explicit operator bool() const { return file_ != nullptr; }
  int DigitWidth() const { return GetFrameWidth(file_, zero_); }

  // Replaces what was shown. `at` is the first digit's place.
  void Show(engine::Node* layer, SARVOTH::MathUtil::TimeSpan span, Point at, Spacing spacing,
            const SpriteOptions& options);
  void Hide() { glyphs_.reset(); }

 private:
  engine::RefPtr<AniFileData> file_;
  Frame zero_;
  Attached<engine::Node> glyphs_;
};
