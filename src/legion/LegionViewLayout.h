// The frames that the legion view's pages share: its window, its cards and plates, its buttons.
#pragma once

#include "Common/Widgets/CommonBtnText.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Windows/RequestLife.h"

namespace legion_view {

// Of the common window file.
inline constexpr Frame kWindowFrame{46, 0};
inline constexpr Frame kApplyHeader{16, 9};
inline constexpr ButtonFrames kWideButton{75, 13, 14};
inline constexpr Frame kDisabledWideButton{75, 17};
// The captions of the page buttons.
inline constexpr CaptionStyle kButtonCaption{.size = 25};
// A field or toggle of the legion file, placed and touched by its top-left corner.
inline constexpr ButtonOptions kByCorner{.pos = BTN_POS::TopLeft};

// Of the legion file.
inline constexpr Frame kOwnCard{26, 0};
inline constexpr Frame kListCard{26, 1};
inline constexpr Frame kEditPanel{26, 2};
inline constexpr Frame kCreatePanel{26, 3};
inline constexpr Frame kStripFrame{25, 0};
inline constexpr Frame kListHeader{25, 4};
inline constexpr Frame kTrainingListHeader{25, 5};
inline constexpr Frame kMemberPlate{21, 0};
inline constexpr Frame kApplicantPlate{21, 3};
inline constexpr ButtonFrames kToggleFrames{0, 1, 1};
inline constexpr ButtonFrames kRefreshFrames{29, 2, 3};
inline constexpr ButtonFrames kNameFieldFrames{27, 0, 1};
inline constexpr ButtonFrames kDescFieldFrames{27, 2, 3};
inline constexpr ButtonFrames kEmblemFrames{27, 4, 4};

// Of the card file.
inline constexpr Frame kCheckMark{20, 1};

}  // namespace legion_view
