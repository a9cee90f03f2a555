/*
 * Lays out the bottom strip: a plate, two buttons and a clipped label. The label itself holds the
 * message, so text() reads back what SetText put there and no second copy has to be kept in step.
 * SetText also restyles the send button to match.
 */
#include "menu/chat/ChatInputBar.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"

namespace {

constexpr Frame kPlate{11, 9};
constexpr ButtonFrames kWriteButton{59, 9, 10};
constexpr ButtonFrames kSendButton = window_frames::kPlainButton;
constexpr int kSendDisabledFrame = 8;
constexpr int kSendX = 612;
constexpr float kSendRoom = 204;  // The width that keeps the button on the screen.
constexpr engine::Size kClipSize{440, 40};
constexpr int kClipZ = 11;  // Over the write button.
constexpr TextStyle kInput{.size = 25, .color = palette::kBlack, .valign = VAlign::Center};

}  // namespace

ChatInputBar::ChatInputBar(engine::Node* parent, int frame_left)
    : plate_(LayerAddSprite(parent, GetAniFile(AniFile::WindowCommon), kPlate,
                            {0, ScreenHeight() - kHeight})),
      send_(MakeButton(parent, {kSendX, ScreenHeight() - 56}, XeLocalizedString("MESSAGE_SEND"),
                       kSendButton)),
      write_(MakeButton(parent, {frame_left + 240, ScreenHeight() - 50}, "", kWriteButton)),
      clip_(parent->AddChild(engine::MakeRef<engine::Node>(), kClipZ)),
      label_(clip_->AddChild(_CreateSvLabelEx("", kInput))) {
  // A long caption can make the button wider than 204. At 255 the scale is 204 / 255 = 0.8; at 180
  // the divisor is still 204, so the scale is 1 and the button is not enlarged.
  const float scale = kSendRoom / std::max<float>(kSendRoom, send_->touch_rect().width);
  send_->SetScale(scale);
  // The touch rectangle does not scale with the picture, and would reach past the screen's edge.
  const Rect unscaled = send_->touch_rect();
  send_->SetTouchSize({unscaled.width * scale, unscaled.height * scale});
  clip_->SetPosition({frame_left + 20, 35});
  // Text that is too long for the field is cut off here instead of running on across the bar.
  clip_->SetClipRect(engine::Rect({}, kClipSize));
  label_->SetPosition({10, 17});
}

void ChatInputBar::SetText(const std::string& text) {
  label_->SetText(text);
  ProcStatusSendBtn(!text.empty());
}

void ChatInputBar::ProcStatusSendBtn(bool enabled) {
  // This changes the look alone; SendClicked tests the text itself.
  send_->SetSpriteText(enabled ? kSendButton.normal : kSendDisabledFrame, kNoFrame,
                       XeLocalizedString("MESSAGE_SEND"),
                       enabled ? palette::kWhite : palette::kGrey);
}
