// What the friend window's files draw with: its frame, the list's place and the tab marks.
#pragma once

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Palette.h"
#include "Common/Widgets/TextStyle.h"

namespace friend_layout {

inline constexpr Frame kWindowFrame{60, 0};

// Measured from the frame's top-left corner.
inline constexpr int kListTop = 210;
inline constexpr int kListBelow = 34;
inline constexpr int kDescriptionMiddle = 175;  // Of the line under the tabs.

inline constexpr TextStyle kDescriptionStyle{.size = 25,
                                             .color = palette::kOrange,
                                             .align = Align::Center,
                                             .valign = VAlign::Center,
                                             .fit = {500, 40}};

// The count of boxes on the points tab, from the tab's origin.
inline constexpr Frame kBoxBadge{61, 18};
inline constexpr Point kBoxBadgeAt{54, -5};
inline constexpr Point kBoxBadgeText{0, -14};
inline constexpr TextStyle kBoxBadgeStyle{.size = 25, .align = Align::Center};
// The referral tab's "new" mark, on its upper right corner as the other tabs' alerts stand.
inline constexpr Point kNewBadge{70, -30};

}  // namespace friend_layout
