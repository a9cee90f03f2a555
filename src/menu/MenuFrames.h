// The frames that the main menu bar shares with its windows.
// All but the countdown's are of AniFile::MenuCommon.
#pragma once

#include "Common/Widgets/GaugeFrames.h"
#include "animation/AniNumber.h"

namespace menu_frames {

inline constexpr Frame kLevelMark{17, 10};
inline constexpr GaugeFrames kFameGauge{17, 8, 9};
inline constexpr NumberStyle kSmallNumber{.zero = {20, 0}, .spacing = 16, .z = 1};

// For PercentBarCustom: its frame, and the rows of its colours.
inline constexpr Frame kShareFrame{33, 0};
inline constexpr int kOrangeShare = 34;
inline constexpr int kBlueShare = 35;
inline constexpr int kGreenShare = 39;

}  // namespace menu_frames

namespace window_frames {

inline constexpr GaugeFrames kCountdownGauge{5, 6, 7};

}  // namespace window_frames
