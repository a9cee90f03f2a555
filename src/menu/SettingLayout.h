// The frames and places of the settings window, shared by its tabs.
// Places are measured from the frame's top-left corner unless they say otherwise.
#pragma once

#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/TextStyle.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "animation/Frame.h"

namespace setting_layout {

inline constexpr Frame kWindowFrame{53, 0};
inline constexpr Frame kGamePanel{53, 7};
inline constexpr Frame kCodePanel{53, 9};
inline constexpr Frame kAccountPanel{53, 12};
inline constexpr ButtonFrames kSoundOn{53, 1, 1};
inline constexpr ButtonFrames kSoundOff{53, 2, 2};
inline constexpr ButtonFrames kSwitch{53, 5, 5};
inline constexpr Frame kCheckMark{53, 6};
inline constexpr ButtonFrames kBlueButton{12, 4, 5};
inline constexpr ButtonFrames kEntryField{52, 0, 1};
inline constexpr ButtonFrames kDeviceLinkButton{62, 0, 1};
inline constexpr Frame kFacebookIcon{62, 0};
inline constexpr Frame kGoogleIcon{62, 2};
inline constexpr Frame kCodePlate{52, 0};
inline constexpr Frame kDeviceQuestionFrame{32, 9};
inline constexpr ButtonFrames kDeviceAnswer{102, 3, 4};

inline constexpr Color kOrange = palette::kOrange;
inline constexpr TextStyle kHeading{.size = 31, .color = kOrange};
inline constexpr TextStyle kLabel{.size = 25, .color = kOrange, .align = Align::Center};
inline constexpr TextStyle kPushLabel{.size = 25,
                                      .color = kOrange,
                                      .align = Align::Right,
                                      .valign = VAlign::Center,
                                      .fit = {220, 50}};
inline constexpr TextStyle kNote{.size = 25,
                                 .color = palette::kBody,
                                 .align = Align::Center,
                                 .valign = VAlign::Center,
                                 .fit = {600, 80}};

inline constexpr TabStyle kTabs{.first = {118, 139}, .pitch = 162, .z = 2};

// The game tab: x on the screen, y from the frame's top. The headings and labels stand where the
// game has them on a screen whose frame begins 54 below its top, the one on which the sound
// heading stands level with the other tabs' headings and each sound switch beside its label.
inline constexpr int kGameTabDrop = 54;
inline constexpr Point kSoundHeading{130, 274 - kGameTabDrop};
inline constexpr Point kBgmLabel{130, 358 - kGameTabDrop};
inline constexpr Point kSeLabel{430, 358 - kGameTabDrop};
inline constexpr int kFirstSoundX = 290;
inline constexpr int kSoundPitch = 280;
inline constexpr int kSoundY = 304;
inline constexpr Point kMasterPush{310, 420};
// The master switch is the heading's own tick box: the heading's middle on its line, where the
// screen of the other headings would put it 30 lower, under the switch. Texts stand below their
// point.
inline constexpr Point kPushHeading{130, kMasterPush.y - WindowView::kTextDrop};
inline constexpr int kPushHeadingWidth = 150;  // Short of the master switch.
inline constexpr float kSwitchScale = 0.8f;
inline constexpr Point kFirstPush{560, 496};
inline constexpr Point kFourthPush{270, 636};
inline constexpr int kPushPitch = 70;
inline constexpr Point kFirstAlarm{270, 496};
inline constexpr Point kPushLabelOffset{-40, 0};  // The right end of its box, centred 150 left.
inline constexpr Point kLanguageButton{220, 760};
inline constexpr Point kDownloadButton{500, 760};
inline constexpr Point kFlagOnButton{-62, 0};
inline constexpr int kFlagTextX = 60;  // From the flag's left.
inline constexpr int kLanguageListTop = 200;
inline constexpr int kLanguageRowHeight = 70;
inline constexpr int kLanguageTextX = 130;

// The account tab: x on the screen, and its texts on a screen whose frame begins 70 below its top,
// the one that stands its heading level with those of the other tabs.
inline constexpr int kAccountTabDrop = 70;
inline constexpr Point kAccountHeading{70, 291 - kAccountTabDrop};
// The Google picture stands on its bottom-left corner: alone, in the middle; beside the device
// link, on that button's middle line.
inline constexpr int kGoogleLinkedX = 100;
inline constexpr int kGoogleX = 230;
inline constexpr int kGoogleBottom = 350;
inline constexpr Size kGoogleSize{260, 84};  // Where the picture cannot be found.
inline constexpr Point kDeviceLinkAt{490, 308};
inline constexpr Point kAccountNumberText{360, 450 - kAccountTabDrop};
inline constexpr Point kSignOutAt{360, 620};
inline constexpr Rect kHiddenArea{50, 595, 100, 50};
inline constexpr Point kAccountInitText{360, 740 - kAccountTabDrop};
inline constexpr int kBottomRowY = 800;
inline constexpr Point kCurrentServerOnButton{0, 55};  // Under the button.

// The event and code tabs: their texts stand on a screen whose frame begins 376 below its top,
// the one on which the name and the code are written beside their fields.
inline constexpr int kCodeTabDrop = 376;
inline constexpr Point kTabHeading{70, 597 - kCodeTabDrop};
inline constexpr Point kCouponButton{360, 485};
inline constexpr Point kCodeNote{360, 650 - kCodeTabDrop};
inline constexpr Point kNameLabel{180, 664 - kCodeTabDrop};
inline constexpr Point kNameField{430, 300};
inline constexpr Point kCodeLabel{180, 744 - kCodeTabDrop};
inline constexpr Point kCodeField{430, 380};
inline constexpr Point kCodeIssueInfo{360, 880 - kCodeTabDrop};
inline constexpr Point kCheckCodeAt{360, 650};

// The sign-out question's body: its box, in which the lines are centred.
inline constexpr Rect kSignOutBody{80, 200, 520, 250};

// The device link's questions: from the frame's top, x on the screen.
inline constexpr Point kDeviceQuestionText{70, 140};  // The top-left corner.
inline constexpr Point kWhichDeviceText{360, 430};
inline constexpr int kUpperAnswerAboveBottom = 280;
inline constexpr int kLowerAnswerAboveBottom = 150;

}  // namespace setting_layout
