/*
 * Runs a window through its phases. Init builds it unseen, OpenWindow starts the zoom and the dim,
 * and the owner's polling of ProcTransition moves it on to Steady and, after an exit or
 * CloseWindow, to Closed. TouchExit only notes that a way out was taken; the next poll handles the
 * click and starts the closing. Warnings and awaited requests hold the window in between without
 * changing its phase.
 */
#include "Common/Windows/WindowView.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/StandardPopups.h"
#include "animation/AniFileResourceManager.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kZoomAction = 1;
constexpr int kTitleY = 62;
constexpr TextStyle kTitle{.size = 40,
                           .color = palette::kTitle,
                           .align = Align::Center,
                           .valign = VAlign::Center,
                           .fit = {500, 60},
                           .z = 1};

std::vector<const WindowView*>& LivingWindows() {
  // Each constructor appends and each destructor erases in place, which keeps the oldest first.
  static std::vector<const WindowView*> living;
  return living;
}

}  // namespace

WindowView::WindowView()
    : window_file_(AniFileResourceManager::Get()->GetAnifileData(AniFile::WindowCommon)),
      menu_file_(AniFileResourceManager::Get()->GetAnifileData(AniFile::MenuCommon)) {
  LivingWindows().push_back(this);
}

WindowView::~WindowView() { std::erase(LivingWindows(), this); }

const std::vector<const WindowView*>& WindowView::Living() { return LivingWindows(); }

void WindowView::Init(engine::Node* parent, int z) { _Init(parent, z, {}); }

void WindowView::_Init(engine::Node* parent, int z, const DimLook& dim) {
  parent_ = parent;
  z_order_ = z;
  dim_opacity_ = dim.opacity;
  dim_ = std::make_unique<AniSprite>(parent, dim.file ? dim.file : window_file(), dim.frame, dim.at,
                                     SpriteOptions{.z = z});
  // The dim starts clear and the content at scale 0, so nothing shows while the subclass builds or
  // waits for a reply. OpenWindow brings up both.
  dim_->SpriteChangeAlpha(0);
  content_ = parent->AddChild(engine::MakeRef<engine::Layer>(), z + 1);
  content_->SetScale(0);
  labels_ = XeLabelArr(content());
}

void WindowView::Init(engine::Node* parent, Frame frame, int z, const WindowOptions& options) {
  _Init(parent, z, options.dim);
  back_key_leaves_ = options.back_key_leaves;
  AniFileData* file = options.file ? options.file : window_file();
  const Rect art = GetFrameRect(file, frame);
  art_left_ = art.x;
  const int top = options.top.value_or((ScreenHeight() - art.height) / 2);
  frame_ = options.whole_screen ? Rect(0, 0, kScreenWidth, ScreenHeight())
                                : Rect({(kScreenWidth - art.width) / 2, top}, art.size());
  // The picture may start off its frame's origin, so that offset is taken away. With the box at x
  // 60 and the art at x 5, the sprite goes to 55 and its visible edge lands on 60.
  frame_sprite_ =
      std::make_unique<AniSprite>(content(), file, frame, frame_.corner() - art.corner());
  if (options.exit_button) CreateBtnExit(options.exit_offset);
  // After the exit button, because CreateBtnExit makes both strips.
  if (!options.outside_taps) {
    DeleteOutsideBtn(false);
    DeleteOutsideBtn(true);
  }
}

SvLabelTTF* WindowView::CreateTitle(std::string_view text) {
  if (title_) title_->RemoveFromParent();
  title_ = CreateSvLabelEx(content(), text, BelowFrameTop({kScreenCenterX, kTitleY}), kTitle);
  return title_;
}

void WindowView::CreateBtnExit(Point offset, bool alternate) {
  exit_ =
      MakeExitButton(content(), Point(frame_.right() + art_left_, frame_top()) + offset,
                     alternate ? window_frames::kAlternateExitButton : window_frames::kExitButton);
  _RegisteTriggerObj_ExtBtn();
  CreateOutSide();
}

void WindowView::CreateOutSide() {
  // The strips span the screen's full width above and below the frame; a tap to its left or right
  // is in neither.
  const auto strip = [this](int top, int bottom) {
    return std::make_unique<CommonBtnText>(content(), Rect(0, top, kScreenWidth, bottom - top),
                                           EFFECT_SOUND_TYPE::Cancel);
  };
  outside_above_ = strip(0, frame_top());
  outside_below_ = strip(frame_bottom(), ScreenHeight());
}

void WindowView::DeleteOutsideBtn(bool below) { (below ? outside_below_ : outside_above_).reset(); }

void WindowView::DeleteOutsideBtns() {
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
}

void WindowView::SetExitTutorialId(TriggerOBJId::Enum id) {
  exit_tutorial_id_ = id;
  // The id may be set before or after the button is made: CreateBtnExit registers whatever id is
  // stored by then.
  if (exit_) _RegisteTriggerObj_ExtBtn();
}

void WindowView::_RegisteTriggerObj_ExtBtn() {
  RegisterTriggerObject(exit_->GetSprite(), exit_tutorial_id_);
}

void WindowView::_CheckClickExtBtn() { ReportTriggerClick(exit_tutorial_id_); }

SvLabelTTF* WindowView::_CreateText(std::string_view text, Point at, TextStyle style) {
  style.valign = VAlign::Center;
  SvLabelTTF* label =
      CreateSvLabelEx(content(), text, frame_.corner() + at + Point(0, kTextDrop), style);
  if (label) labels_.AddLabel(label, label->GetZOrder());
  return label;
}

// A zoom replaces the one before it, or a window shown while still hiding would vanish.
void WindowView::_Zoom(engine::Action action) {
  if (!content_) return;
  content_->StopAction(kZoomAction);
  content_->Run(action, kZoomAction);
}

void WindowView::OpenWindow(std::optional<int> dim_opacity) {
  OpenWindow(engine::ScaleTo(kZoomSeconds, 1), kZoomSeconds, dim_opacity);
}

void WindowView::OpenWindow(engine::Action zoom, float dim_seconds,
                            std::optional<int> dim_opacity) {
  if (phase_ == Phase::Closing || phase_ == Phase::Closed) return;  // A late reply.
  opened_ = true;
  _Zoom(std::move(zoom));
  if (dim_) {
    dim_->SpriteChangeAlphaTo(dim_opacity.value_or(dim_opacity_), {.duration = dim_seconds});
  }
  phase_ = Phase::Opening;
}

void WindowView::CloseWindow(float seconds) {
  _Zoom(engine::ScaleTo(seconds, 0));
  if (dim_) dim_->SpriteChangeAlphaTo(0, {.duration = seconds});
  // Only the start of the closing: the phase reaches Closed when a later ProcTransition finds the
  // motion over, so the owner must go on polling.
  phase_ = Phase::Closing;
}

bool WindowView::IsInView() const {
  return content_ && content_->IsVisible() && content_->GetScale() == 1;
}

void WindowView::HideWindow() {
  hidden_ = true;
  // The content turns invisible only after it has shrunk. ShowWindow stops this whole sequence, so
  // its callback cannot hide a window that is being shown again.
  _Zoom(engine::Sequence(engine::ScaleTo(kZoomSeconds, 0),
                         engine::Call([this] { Callback_Hide(); })));
  if (phase_ == Phase::Opening) phase_ = Phase::Steady;  // That opening will never end.
}

void WindowView::Callback_Hide() { content_->SetVisible(false); }

void WindowView::ShowWindow() {
  hidden_ = false;
  if (content_) content_->SetVisible(true);
  _Zoom(engine::ScaleTo(kZoomSeconds, 1));
}

bool WindowView::IsHeld() const {
  return warning_shown_ || requests_.busy() || open_key_.HasOneAbove();
}

bool WindowView::ProcTransition() {
  // Before the phases, so the lists hear of a change even while the window opens or closes.
  if (IsHeld() != lists_paused_) RefreshOwnLists();
  switch (phase_) {
    // A dialog above is not counted here: it pauses the lists through IsHeld, but the subclass's
    // own states are still polled.
    case Phase::Steady: return warning_shown_ || requests_.busy();
    case Phase::Opening:
      if (ProcOpenClose(true)) phase_ = Phase::Steady;
      break;
    case Phase::Leaving:
      // ProcExit runs the click hooks and sets Steady; CloseWindow then sets Closing, whatever
      // ProcExit returned. Leaving thus lasts for one call.
      ProcExit();
      CloseWindow();
      break;
    case Phase::Closing:
      if (ProcOpenClose(false)) {
        // This step runs once, so the key and the touch hold are given up once, when the closing
        // has run and not when it starts.
        phase_ = Phase::Closed;
        open_key_.StandDown();
        touch_hold_.Release();
      }
      break;
    case Phase::Closed: break;
  }
  return true;
}

bool WindowView::ProcOpenClose(bool opening) {
  // Without content there is no motion to wait for, and either direction counts as finished.
  if (!content_) return true;
  if (opening) return content_->GetScale() == 1;
  return dim_->SpriteChangeAlphaVisible() || content_->GetScale() == 0;
}

bool WindowView::TouchExit(OutsideTaps taps) {
  if (!exit_) return back_key_leaves_ && _TakeBackKey();
  ExitWay way = ExitWay::Button;
  if (IsBackKeyPressed()) {
    // Reset before the exit is tried, so a press that a hidden exit refuses is not kept for later.
    BackBtnManager::Get()->ResetBtnState();
    if (!exit_->ForceTouch()) return false;  // The exit is hidden: there is no way out for now.
    way = ExitWay::BackKey;
  } else if (!exit_->TouchCheck()) {
    if (!TouchOutside(taps)) return false;
    way = ExitWay::Outside;
  }
  // The hook runs while the old phase still stands. A phase that it sets itself, as by
  // CloseWindow, is overwritten by Leaving.
  _OnExitTouched(way);
  phase_ = Phase::Leaving;
  return true;
}

// Without an exit button there is no press to wait for.
bool WindowView::_TakeBackKey() {
  if (!IsBackKeyPressed()) return false;
  BackBtnManager::Get()->ResetBtnState();
  _OnExitTouched(ExitWay::BackKey);
  phase_ = Phase::Leaving;
  return true;
}

bool WindowView::TouchOutside(OutsideTaps taps) {
  return (taps.above && outside_above_ && outside_above_->TouchCheck()) ||
         (taps.below && outside_below_ && outside_below_->TouchCheck());
}

bool WindowView::ProcExit() {
  // A window that calls this itself and decides to stay is then open again and takes input as
  // before.
  if (phase_ == Phase::Leaving) phase_ = Phase::Steady;
  if (exit_ && exit_->Proc()) {
    _CheckClickExtBtn();
    _ExitWindow();
    return true;
  }
  return (outside_above_ && outside_above_->Proc()) || (outside_below_ && outside_below_->Proc());
}

void WindowView::CreateWarningWindow(std::string text, std::function<void()> on_closed) {
  warning_shown_ = true;
  after_warning_ = std::move(on_closed);
  // The message may outlast this window. The weak lifetime is checked first, so a late closing
  // does not touch a destroyed object.
  CreateWarningMsgWindow(std::move(text), [this, alive = lifetime()] {
    if (!alive.expired()) Callback_Main();
  });
}

void WindowView::Callback_Main() {
  warning_shown_ = false;
  // The flag is cleared and the callback taken out before it runs, so it can show another warning
  // with a callback of its own.
  if (const auto resume = std::exchange(after_warning_, nullptr)) resume();
}
