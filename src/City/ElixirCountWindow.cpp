/*
 * Lets the player choose how many units of an elixir option to extract, and shows what that number
 * costs in gold, food, magic stones and time. The steppers and the typing box both reach count_
 * through _SetCount, which clamps it, and Refresh draws the figures and sets the buttons from it.
 * ProcLogic polls either the typing box or the buttons, not both at once. confirmed_ records
 * whether OK was what closed the window.
 */
#include "City/ElixirCountWindow.h"

#include <utility>

#include "City/CityFrames.h"
#include "City/CityWindowElixirExtractorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringUtil.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Windows/StepperButtons.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr Frame kWindow{13, 5};
constexpr Frame kPicture{34, 3};  // Of the city's file.
constexpr ButtonFrames kCountField{12, 31, 31};
constexpr ButtonFrames kPlusButton{106, 1, 2};
constexpr ButtonFrames kMinusButton{106, 3, 4};
constexpr ButtonFrames kCancelButton{12, 9, 8};
constexpr int kMaxDigits = 4;

// Measured from the frame's top; across the screen unless said.
constexpr Point kPictureAt{63, 290};
constexpr float kPictureScale = 1.2f;
constexpr int kDescriptionY = 153;
constexpr int kCountY = 240;
constexpr int kStepperApart = 200;  // From the count.
constexpr int kButtonApart = 160;   // From the middle.
constexpr Point kGoldAt{340, 320};
constexpr Point kFoodAt{340, 373};
constexpr Point kStonesAt{625, 320};
constexpr Point kDurationAt{490, 390};
// The icons in front of the costs, by their top-left corners.
constexpr Frame kGoldIcon{1, 2};     // Of the city's file,
constexpr Frame kFoodIcon{1, 1};     // as these two.
constexpr Frame kStonesIcon{33, 1};  // It hangs from its middle.
constexpr Point kGoldIconAt{297, 300};
constexpr Point kFoodIconAt{297, 353};
constexpr Point kStonesIconAt{602, 320};

constexpr TextStyle kDescription{.size = 31,
                                 .color = palette::kGold,
                                 .align = Align::Center,
                                 .valign = VAlign::Center,
                                 .fit = {550, 60}};
constexpr TextStyle kCount{
    .size = 45, .align = Align::Center, .valign = VAlign::Center, .fit = {150, 100}};
constexpr TextStyle kCost{.size = 31};
constexpr CaptionStyle kButtonCaption{.size = 31};

}  // namespace

ElixirCountWindow::ElixirCountWindow(engine::Node* parent, int z, const MsgElixirOption& option)
    : option_(option) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("EXTRACT_NUM"));
  LayerAddSprite(content(), CityFile(), kPicture, BelowFrameTop(kPictureAt),
                 {.scale = kPictureScale});
  labels().AddSvLabelTTF(
      XeLocalizedString("EXTRACT_DESC"),
      BelowFrameTop({kScreenCenterX, kDescriptionY - kDescription.fit.height / 2}), kDescription);
  _CreateButtons();
  for (const auto& [frame, at] :
       {std::pair(kGoldIcon, kGoldIconAt), std::pair(kFoodIcon, kFoodIconAt),
        std::pair(kStonesIcon, kStonesIconAt)}) {
    LayerAddSprite(content(), CityFile(), frame, BelowFrameTop(at));
  }
  duration_ =
      std::make_unique<Timer>(content(), StandardTimeDigits(), 0, BelowFrameTop(kDurationAt));
  // Stopped, the timer serves as a plain display of a duration and does not count down.
  duration_->Stop();
  figures_ = XeLabelArr(content());
  // Refresh uses the buttons, the timer and the label array, so all of them must be made before
  // this call.
  Refresh();
  OpenWindow();
}

void ElixirCountWindow::_CreateButtons() {
  const int count_y = frame_top() + kCountY;
  count_field_ = std::make_unique<CommonBtnText>(content(), window_file(), kCountField,
                                                 Point(kScreenCenterX, count_y));
  plus_ = std::make_unique<CommonBtnText>(content(), window_file(), kPlusButton,
                                          Point(kScreenCenterX + kStepperApart, count_y));
  minus_ = std::make_unique<CommonBtnText>(content(), window_file(), kMinusButton,
                                           Point(kScreenCenterX - kStepperApart, count_y));
  cancel_ =
      MakeButton(content(), ButtonSpot(kScreenCenterX - kButtonApart), XeLocalizedString("CANCEL"),
                 kCancelButton, kButtonCaption, {.sound = EFFECT_SOUND_TYPE::Cancel});
  ok_ = MakeButton(content(), ButtonSpot(kScreenCenterX + kButtonApart), XeLocalizedString("OK"),
                   window_frames::kButton, kButtonCaption);
  ok_->SetUnVisibleSprite(window_frames::kDisabledButton, {.size = 31, .color = palette::kBlack});
}

void ElixirCountWindow::Refresh() {
  const MsgLord& lord = Game().lord();
  const auto cost = [&](int each, int held, Point at) {
    // One factor is widened before the product is taken: 3,000,000 each for 1,000 units makes
    // 3,000,000,000, more than a 32-bit int holds. Holding exactly the needed amount counts as
    // enough and shows green.
    const int64_t needed = int64_t{each} * count_;
    figures_.AddLabel(SZ_NumberChangeCommain64(needed), BelowFrameTop(at),
                      kCost.Colored(held >= needed ? palette::kGreen : palette::kRed));
  };
  figures_.Clear();
  figures_.AddSvLabelTTF(std::to_string(count_),
                         BelowFrameTop({kScreenCenterX, kCountY - kCount.fit.height / 2}), kCount);
  cost(option_.need_gold, lord.gold, kGoldAt);
  cost(option_.need_food, lord.food, kFoodAt);
  cost(option_.need_magic_stone, lord.magic_stone, kStonesAt);
  duration_->SetTime(option_.need_time * count_);
  // The steppers follow the ends of the range: at 1 there is nothing to take off, and at
  // kMostElixirUnits nothing to add.
  ShowStepper(*minus_, count_ > 1);
  ShowStepper(*plus_, count_ < kMostElixirUnits);
  // Whether the lord can pay is asked again at each redraw, so lowering the count can bring OK
  // back.
  ok_->SetVisible(CanPayElixirs(option_, count_, lord));
}

int ElixirCountWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // An open typing box is polled alone, so that neither OK nor a stepper can act on a half-typed
  // number.
  if (input_) {
    _PollInput();
  } else {
    _PollButtons();
  }
  return 0;
}

void ElixirCountWindow::_PollButtons() {
  if (TouchExit()) return;
  // Assigned before the test, so that closing with Cancel leaves false here.
  confirmed_ = ok_->Clicked();
  if (confirmed_ || cancel_->Clicked()) return CloseWindow();
  // Each stepper keeps its own hold state. The sum may leave the range by one, and _SetCount
  // brings it back.
  if (PollStepper(*plus_, plus_hold_)) _SetCount(count_ + 1);
  if (PollStepper(*minus_, minus_hold_)) _SetCount(count_ - 1);
  if (count_field_->Clicked()) {
    // The box starts from the present count, and from the next call on ProcLogic turns to
    // _PollInput.
    input_ =
        std::make_unique<InputBoxWindow>(content(), InputOptions{.max_length = kMaxDigits,
                                                                 .z = z_order() + 10,
                                                                 .text = std::to_string(count_),
                                                                 .numeric = true});
  }
}

// What is typed counts at once, and once more when the typing ends.
void ElixirCountWindow::_PollInput() {
  // The text is read before PollDialog, which may end the box and leave input_ empty. Four digits
  // allow up to 9999, so the typed number too depends on the clamp.
  _SetCount(SARVOTH::StringUtil::ToNumSafe(input_->text()));
  PollDialog(input_);
}

void ElixirCountWindow::_SetCount(int count) {
  // The clamped number is what gets stored, so Refresh can multiply by count_ without checking its
  // range.
  if (std::exchange(count_, ClampElixirUnits(count)) != count_) Refresh();
}
