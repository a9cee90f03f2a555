// The frames of the common animation files that more than one screen uses.
// A frame that only one screen draws is named at the top of that screen's file.
#pragma once

#include "Common/Widgets/GaugeFrames.h"
#include "animation/Frame.h"

// AniFile::WindowCommon.
namespace window_frames {

// Darkens the whole canvas behind a window.
inline constexpr Frame kDim{0, 11};

// Window backgrounds, 700 wide, with the origin at the top left.
inline constexpr Frame kDialog{13, 0};
inline constexpr Frame kMediumDialog{11, 10};
inline constexpr Frame kTallDialog{11, 1};

// Buttons, drawn around their origin.
inline constexpr ButtonFrames kButton{12, 0, 8};
inline constexpr ButtonFrames kPlainButton{12, 0, 1};  // The same face, another pressed look.
inline constexpr ButtonFrames kBuyButton{12, 6, 7};
inline constexpr ButtonFrames kRetreatButton{12, 9, 10};
inline constexpr ButtonFrames kRewardButton{12, 11, 12};
inline constexpr ButtonFrames kMediumButton{12, 13, 14};
inline constexpr ButtonFrames kSmallButton{12, 17, 18};
inline constexpr ButtonFrames kRowButton{10, 0, 1};
inline constexpr ButtonFrames kExitButton{12, 2, 3};
inline constexpr ButtonFrames kAlternateExitButton{1, 2, 3};
inline constexpr Frame kDisabledButton{12, 16};
inline constexpr Frame kDisabledMediumButton{12, 15};

inline constexpr ButtonFrames kCurrentTab{11, 5, 6};
inline constexpr ButtonFrames kOtherTab{11, 7, 8};

inline constexpr ButtonFrames kCheckBox{53, 5, 5};
inline constexpr Frame kCheckMark{53, 6};

// A countdown's gauge, drawn around its origin.
inline constexpr GaugeFrames kTimeGauge{.row = 55, .back = 1, .fill = 2};

// The rows of a list of choices, 480 x 80 around their origin.
inline constexpr Frame kListRow{37, 0};
inline constexpr Frame kListMarker{37, 1};
inline constexpr Frame kListMarkerShine{37, 2};
inline constexpr ButtonFrames kListRowButton{37, 0, 3};

// Currencies as costs and rewards, 96 x 96.
inline constexpr Frame kGoldTile{45, 0};
inline constexpr Frame kFoodTile{45, 1};
inline constexpr Frame kRuneTile{45, 2};
inline constexpr Frame kQuestPointTile{45, 3};

}  // namespace window_frames

// AniFile::MenuCommon.
namespace menu_frames {

inline constexpr Frame kFoodIcon{0, 3};
inline constexpr Frame kGoldIcon{0, 4};
inline constexpr Frame kRuneIcon{0, 5};

}  // namespace menu_frames

// AniFile::CardCommon.
namespace card_frames {

inline constexpr Frame kStar{8, 0};

}  // namespace card_frames

// AniFile::RewardPopup.
namespace reward_frames {

inline constexpr int kIconRow = 1;  // See GetRewardIconAniNo.
inline constexpr Frame kPlus{2, 2};
inline constexpr Frame kZero{2, 3};

}  // namespace reward_frames
