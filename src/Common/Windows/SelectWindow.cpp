/*
 * Builds a dialog around a frame centred on the screen and runs it as a small state machine that
 * its owner polls. The constructor measures the frame first, since the title, buttons, outside
 * strips and body labels are all placed from frame_. ProcLogic then goes from Opening through
 * Input and Closing to Finished, waiting on the chrome's animation at both ends. The answer is
 * stored at the tap, before the closing animation, so the owner should read it once ProcLogic
 * returns non-zero.
 */
#include "Common/Windows/SelectWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kZ = 50;
constexpr int kFrameX = 10;
constexpr int kLeftButtonX = 200;
constexpr int kRightButtonX = 520;
constexpr Size kButtonTextFit{200, 40};
constexpr Size kLabelBox{640, 220};
// Taken off the frame's height to get the room for centred text: a frame 600 high leaves 310.
constexpr int kHeadAndFoot = 290;  // The height that the title and the buttons take.
constexpr TextStyle kTitle{
    .size = 40, .color = palette::kTitle, .align = Align::Center, .fit = {500, 50}, .z = 1};
constexpr TextStyle kContents{.size = 31, .color = palette::kBody, .box = {520, 0}};

// Common leaves the switch and gets the general id below, as does a value outside the enum.
TriggerOBJId::Enum TutorialIdOf(E_SELECTVIEW_WHERE origin) {
  using enum E_SELECTVIEW_WHERE;
  switch (origin) {
    case Tavern: return TriggerOBJId::BUILDING_TAVERN_RUNE_USE_OK_BTN;
    case Assembly: return TriggerOBJId::BUILDING_ASSEMBLY_REQ_RUNE_USE_OK_BTN;
    case Barracks: return TriggerOBJId::BUILDING_BARRACKS_SUPPLY_RUNE_USE_OK_BTN;
    case Warehouse: return TriggerOBJId::BUILDING_WAREHOUSE_DEV_RUNE_USE_OK_BTN;
    case KnightHall: return TriggerOBJId::BUILDING_GUILD_DEV_RUNE_USE_OK_BTN;
    case Fort: return TriggerOBJId::BUILDING_FORT_DEV_RUNE_USE_OK_BTN;
    case Equip: return TriggerOBJId::HERODETAILVIEW_ITEMINFO_EQUIP_WIN_OK_BTN;
    case Retreat: return TriggerOBJId::WORLD_RETREAT_WARNING_WIN_OK_BTN;
    case Common: break;
  }
  return TriggerOBJId::RUNE_USE_WIN_OK_BTN;
}

}  // namespace

SelectWindow::SelectWindow(const SelectOptions& options)
    : origin_(options.origin), chrome_(Game().views.scene_layer, kZ) {
  WindowCensus::Count(*this);
  AniFileData* file = options.file ? options.file : GetAniFile(AniFile::WindowCommon);
  const Size size = GetFrameRect(file, options.frame).size();
  // Equal space on both sides: on a screen 720 wide, a frame 640 wide starts at x = 40.
  // AddLabelCenter counts on this symmetry.
  frame_ = {{(kScreenWidth - size.width) / 2, (ScreenHeight() - size.height) / 2}, size};

  InitView(options.title);
  frame_sprite_ =
      std::make_unique<AniSprite>(content(), file, options.frame, Point(kFrameX, frame_.y));
  _CreateButtons(options);
  CreateOutSide();
  // A one-button dialog has no right_ and registers nothing. The id is fixed here from the
  // options' origin, so a later SetMadeWhere does not change it.
  if (right_) _RegistTriggerObj();
}

SelectWindow::~SelectWindow() = default;

void SelectWindow::InitView(std::string_view title) {
  chrome_.Open();
  CreateSvLabelEx(content(), title, {kScreenCenterX, frame_.y + 42}, kTitle);
  close_ = MakeExitButton(content(), {657, frame_.y + 57});
}

void SelectWindow::_CreateButtons(const SelectOptions& options) {
  const auto create = [&](Point at, std::string_view caption, const ButtonFrames& frames) {
    return MakeButton(content(), at, caption, frames, {.size = options.button_text_size}, {.z = 0});
  };
  const bool two = !options.right.empty();
  // Without a right caption the stacked layout is ignored, and the single button goes to the foot.
  // Y grows downwards here: with the frame's bottom at 900, heights of 200 and 100 put the buttons
  // at y = 700 and 800.
  if (two && options.stacked) {
    const StackedAnswers& stacked = *options.stacked;
    right_ = create({kScreenCenterX, frame_.bottom() - stacked.right_above_bottom}, options.right,
                    stacked.frames);
    left_ = create({kScreenCenterX, frame_.bottom() - stacked.left_above_bottom}, options.left,
                   stacked.frames);
    return;
  }
  const int foot = frame_.bottom() - 80;
  // The only button is left_, so pressing it gives SelectResult::Left and confirmed() stays false
  // even when its caption is OK.
  left_ = create({two ? kLeftButtonX : kScreenCenterX, foot}, options.left, window_frames::kButton);
  if (two) right_ = create({kRightButtonX, foot}, options.right, window_frames::kButton);
}

// Two strips over the full screen width take the taps that dismiss the dialog. With a frame from y
// = 300 to 900 on a screen 1200 high, they cover 0 to 300 and 900 to 1200; the space beside the
// frame belongs to neither.
void SelectWindow::CreateOutSide() {
  outside_above_ = std::make_unique<CommonBtnText>(content(), Rect(0, 0, kScreenWidth, frame_.y));
  outside_below_ = std::make_unique<CommonBtnText>(
      content(), Rect(0, frame_.bottom(), kScreenWidth, ScreenHeight() - frame_.bottom()));
}

void SelectWindow::_RegistTriggerObj() {
  RegisterTriggerObject(right_->GetSprite(), TutorialIdOf(origin_));
}

void SelectWindow::_CheckClick_OkBtn() {
  if (origin_ == E_SELECTVIEW_WHERE::Tavern || origin_ == E_SELECTVIEW_WHERE::Retreat) return;
  ReportTriggerClick(TriggerOBJId::RUNE_USE_WIN_OK_BTN);
}

void SelectWindow::SetContents(std::string_view text, Point at, Align align, Size fit) {
  TextStyle style = kContents.Aligned(align).Fitted(fit);
  if (align == Align::Center) {
    // Without a fit of its own, the text has the frame's body, between the title and the buttons:
    // a name from a reply may be longer than any question.
    if (fit == Size()) style.fit = {kContents.box.width, frame_.height - kHeadAndFoot};
    style.valign = VAlign::Center;
    // The frame is centred on the screen, so the screen's centre is also the frame's; the text
    // sits 30 above it.
    CreateSvLabelEx(content(), text, ScreenCenter() - Point(0, 30), style);
  } else if (SvLabelTTF* label = AddLabel2(text, at, style)) {
    // Left and top even for right-aligned text, so that `at` is the corner of the text's box.
    label->SetAnchor(TextAnchor(Align::Left, VAlign::Top));
  }
}

SvLabelTTF* SelectWindow::AddLabel(std::string_view text, Point at, const TextStyle& style) {
  TextStyle boxed = style;
  boxed.box = kLabelBox;
  return AddLabel2(text, at, boxed);
}

// Only y is shifted by the frame; x stays a screen coordinate. With the frame's top at 300, a
// point {70, 200} lands at {70, 500}.
SvLabelTTF* SelectWindow::AddLabel2(std::string_view text, Point at, const TextStyle& style) {
  return CreateSvLabelEx(content(), text, at + Point(0, frame_.y), style);
}

void SelectWindow::AddLabel(engine::RefPtr<engine::Node> label, int z) {
  content()->AddChild(label, z);
}

SvLabelTTF* SelectWindow::AddLabelCenter(std::string_view text, int margin,
                                         const TextStyle& style) {
  const int left = frame_.x + margin;
  // The same margin is kept on the right: with a screen 720 wide, frame_.x at 40 and a margin of
  // 68, left is 108 and the width 720 - 216 = 504.
  TextStyle centered = style.Fitted({kScreenWidth - 2 * left, frame_.height - kHeadAndFoot});
  centered.valign = VAlign::Center;
  SvLabelTTF* label = CreateSvLabelEx(content(), text, {left, frame_.center().y - 20}, centered);
  // The box starts at the margin however the lines are aligned in it.
  if (label) label->SetAnchor(TextAnchor(Align::Left, VAlign::Center));
  return label;
}

void SelectWindow::SetIcon(const AniFileData* file, Frame frame, Point at) {
  LayerAddSprite(content(), file, frame, at + Point(0, frame_.y - 150));
}

void SelectWindow::AddSprite(engine::RefPtr<engine::Sprite> sprite, Point at, ChildZ z) {
  frame_sprite_->AddSprite(std::move(sprite), at, z);
}

// Anything but Right selects left_. The result is null for the right button of a one-button dialog
// and for both after HideButtons, so callers check it.
CommonBtnText* SelectWindow::_Button(SelectResult button) const {
  return button == SelectResult::Right ? right_.get() : left_.get();
}

void SelectWindow::SetBtnText(std::string_view text, SelectResult button, Point offset) {
  if (CommonBtnText* target = _Button(button)) target->SetString(text, kButtonTextFit, offset);
}

void SelectWindow::SetBtnSprite(engine::RefPtr<engine::Sprite> icon, SelectResult button,
                                Point at) {
  if (CommonBtnText* target = _Button(button)) {
    SpriteAddSprite(target->GetSprite(), std::move(icon), at);
  }
}

void SelectWindow::HideButtons() {
  left_.reset();
  right_.reset();
}

// Hidden and not reset, because _PollInput uses close_ without a null check.
void SelectWindow::HideExit() { close_->SetVisible(false); }

int SelectWindow::ProcLogic() {
  switch (state_) {
    case State::Opening:
      if (chrome_.IsOpen()) state_ = State::Input;
      break;
    case State::Input: _PollInput(); break;
    case State::Closing:
      if (!chrome_.IsShrunk()) break;
      // This call still returns 0; the next one finds Finished and returns 1, so StandDown runs
      // just once.
      state_ = State::Finished;
      chrome_.StandDown();
      break;
    case State::Finished: return 1;
  }
  return 0;
}

// Takes at most one answer per call, and the buttons come before the ways of dismissing. Leaving
// the Input state at once keeps a second tap from replacing the result during the closing
// animation.
void SelectWindow::_PollInput() {
  const auto answer = [this](SelectResult result) {
    result_ = result;
    state_ = State::Closing;
    chrome_.Close();
    if (result == SelectResult::Right) _CheckClick_OkBtn();
  };
  if (left_ && left_->Clicked()) {
    answer(SelectResult::Left);
  } else if (right_ && right_->Clicked()) {
    answer(SelectResult::Right);
  } else if (close_->Clicked() || (IsBackKeyPressed() && close_->ForceTouch() && close_->Proc()) ||
             outside_above_->Clicked() || outside_below_->Clicked()) {
    // The back key works through the close button, which has to accept the forced touch and then
    // report it from Proc.
    answer(SelectResult::Closed);
  }
}
