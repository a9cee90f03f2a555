/*
 * Builds a popup with an OK button and an optional exit button, zooms it in and leaves the rest to
 * engine callbacks. Both buttons shrink it through _ZoomOutThen, and each then ends in its own
 * completion method, which takes the popup off its parent. closing_ is set as soon as either
 * starts, so a second click does nothing.
 */
#include "Common/Windows/PopupWindow.h"

#include "Common/Sound/SoundTypes.h"
#include "Common/Util/Fonts.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/TouchLockLayer.h"
#include "Table/CommonTextTable.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

constexpr int kTouchPriority = TouchLockLayer::kPriority;
constexpr float kZoomSeconds = 0.2f;
constexpr float kCloseDelay = 0.2f;
constexpr ButtonFrames kOkButton{10, 4, 5};
constexpr int kDisabledOk = 6;
constexpr int kCaptionSize = 31;
constexpr int kFrameX = 10;

// A menu item takes its size from its picture, and a frame sprite has none of its own.
engine::RefPtr<engine::Node> CreateItemImage(Frame frame) {
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const Rect art = GetFrameRect(file, frame);
  auto image = engine::MakeRef<engine::Node>();
  image->SetContentSize(ToEngineSize(art.size()));
  // Shifts the frame so that its corner falls on the node's origin: art that starts at (12, 8) is
  // placed at (-12, -8).
  SpriteAddSprite(image.get(), file, frame, Point() - art.corner());
  return image;
}

}  // namespace

PopupWindow::PopupWindow() {
  _CreateWindow();
  _ShowIn();
}

void PopupWindow::_CreateWindow() {
  content_ = AddChild(engine::MakeRef<engine::Layer>());
  content_->SetScale(0);

  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const Size size = GetFrameRect(file, window_frames::kDialog).size();
  // Centred in height: on a screen 960 high, a frame 400 high starts at 280.
  frame_ = {{kFrameX, (ScreenHeight() - size.height) / 2}, size};
  LayerAddSprite(content_, file, window_frames::kDialog, frame_.corner());

  engine::MenuItem* ok = _AddButton(kOkButton, kDisabledOk, {kScreenCenterX, frame_.bottom() - 80},
                                    &PopupWindow::OnClickedCloseBtn);
  ok->AddChild(engine::MakeRef<engine::Label>(CommonText("OK"), kFontRegular, kCaptionSize))
      ->SetPosition(ok->GetContentSize().width / 2, ok->GetContentSize().height / 2);
}

void PopupWindow::AddExitBtn() {
  if (exit_item_) return;
  // The normal picture also serves as the disabled one.
  exit_item_ = _AddButton(window_frames::kExitButton, window_frames::kExitButton.normal,
                          {657, frame_.y + 60}, &PopupWindow::OnClickedExitBtn);
}

engine::MenuItem* PopupWindow::_AddButton(ButtonFrames frames, int disabled, Point at,
                                          void (PopupWindow::*on_click)()) {
  auto item = engine::MakeRef<engine::MenuItem>(
      engine::MenuItem::Images{.normal = CreateItemImage({frames.row, frames.normal}),
                               .selected = CreateItemImage({frames.row, frames.pressed}),
                               .disabled = CreateItemImage({frames.row, disabled})},
      [this, on_click](engine::MenuItem&) { (this->*on_click)(); });
  auto menu = engine::MakeRef<engine::Menu>(item);
  menu->SetTouchPriority(kTouchPriority);
  menu->SetPosition(ToEngine(at));
  content_->AddChild(menu);
  // The menu keeps the item after the local reference ends, so the plain pointer stays valid as
  // long as the menu does.
  return item.get();
}

void PopupWindow::_ShowIn() {
  // Together with OnTouchBegan returning true, this takes the touches outside the frame as well.
  EnableTouch({.priority = kTouchPriority, .swallow = true});
  content_->Run(engine::ScaleTo(kZoomSeconds, 1));
}

void PopupWindow::_ShowOut() { _ZoomOutThen(&PopupWindow::OnComlpeteExit); }

void PopupWindow::_ShowOutCloseCallBack() { _ZoomOutThen(&PopupWindow::OnCompleteClose); }

// It goes on taking every touch while it shrinks, and its buttons no longer answer: a tap on a
// notice that is still to be seen must not reach what lies beneath it.
void PopupWindow::_ZoomOutThen(void (PopupWindow::*at_end)()) {
  closing_ = true;
  // ScaleBy with 0 brings whatever scale the layer has to 0. The call comes 0.2 + 0.2 = 0.4
  // seconds after the start and has to be last, because it may remove the popup.
  content_->Run(engine::Sequence(engine::Delay(kCloseDelay), engine::ScaleBy(kZoomSeconds, 0),
                                 engine::Call([this, at_end] { (this->*at_end)(); })));
}

void PopupWindow::OnClickedCloseBtn() {
  if (closing_) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  _ShowOutCloseCallBack();
}

// The exit function runs at once, while the popup is still shrinking, and a single time, since the
// exchange empties the member. Closing with OK does not run it.
void PopupWindow::OnClickedExitBtn() {
  if (closing_) return;
  _ShowOut();
  // Taken out first, because the function may replace this popup.
  if (const auto function = std::exchange(exit_function_, nullptr)) function();
}

void PopupWindow::OnComlpeteExit() { RemoveFromParent(); }

// An override that does not call this has to remove the popup itself, or it stays on its parent.
void PopupWindow::OnCompleteClose() { RemoveFromParent(); }
