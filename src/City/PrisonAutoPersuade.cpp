/*
 * Lets the player step a count up and down and shows what that count costs. Initialize lays down
 * what stays, while Refresh redraws the figures from count_ and the lord's gold, at the start and
 * after each step. ProcLogic polls the popup's buttons or, while the help notice is up, that
 * notice alone. confirmed_ is set in _Confirm, when the gold suffices; on other ways out it stays
 * false, though count_ keeps its last value.
 */
#include "City/PrisonAutoPersuade.h"

#include "City/CityFrames.h"
#include "City/CityWindowPrisonRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/StepperButtons.h"
#include "menu/NoticeDetailWindow.h"

namespace {

constexpr Frame kWindow{106, 0};
constexpr ButtonFrames kPlusButton{106, 1, 2};
constexpr ButtonFrames kMinusButton{106, 3, 4};
constexpr ButtonFrames kCancelButton{12, 9, 8};
constexpr Frame kGoldIcon{0, 7};
constexpr Frame kClockIcon{0, 15};

// From the popup's top-left corner.
constexpr int kCountRow = 200;
// The steppers stand evenly about the count, not about the popup's middle: 18 + 150 gives 168 on
// the right, 18 - 150 gives -132 on the left.
constexpr int kCountRight = 18;  // Of the popup's middle.
constexpr int kPlusRight = 168;
constexpr int kMinusLeft = 132;
constexpr Point kCountHeading{70, 120};
constexpr Point kGoldHeading{70, 254};
constexpr Point kGoldIconAt{80, 329};
constexpr Point kGoldAt{233, 332};
constexpr Point kTimeHeading{390, 254};
constexpr Point kClockIconAt{375, 310};
constexpr Point kTimeAt{543, 329};
constexpr Point kInfoAt{58, 58};
constexpr int kCancelX = 200;
constexpr int kOkX = 520;
constexpr int kNoticeAbove = 20;

constexpr TextStyle kCount{
    .size = 45, .align = Align::Center, .valign = VAlign::Center, .fit = {150, 100}};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold};
constexpr TextStyle kFigure{.size = 31, .align = Align::Center, .fit = {255, 50}};
constexpr CaptionStyle kButtonCaption{.size = 31};

}  // namespace

PrisonAutoPersuade::PrisonAutoPersuade(engine::Node* parent, const MsgPrisoner& prisoner, int z)
    : prisoner_(prisoner), count_(kLeastAutoPersuasions) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("PRISON_CONTINUE"));
  Initialize();
  OpenWindow();
}

// Defined here, where NoticeDetailWindow is a complete type: the header merely declares it, and
// the unique_ptr needs its definition to destroy it.
PrisonAutoPersuade::~PrisonAutoPersuade() = default;

void PrisonAutoPersuade::Initialize() {
  const Point corner = frame().corner();
  const int middle = frame_left() + frame().width / 2;
  plus_ = std::make_unique<CommonBtnText>(content(), window_file(), kPlusButton,
                                          BelowFrameTop({middle + kPlusRight, kCountRow}));
  minus_ = std::make_unique<CommonBtnText>(content(), window_file(), kMinusButton,
                                           BelowFrameTop({middle - kMinusLeft, kCountRow}));
  labels().AddLabel(XeLocalizedString("PRISON_CONTINUE_CNT"), corner + kCountHeading, kHeading);
  labels().AddLabel(XeLocalizedString("CONDITION"), corner + kGoldHeading, kHeading);
  LayerAddSprite(content(), menu_file(), kGoldIcon, corner + kGoldIconAt, {.scale = 1.3f});
  labels().AddLabel(XeLocalizedString("NEED_TIME"), corner + kTimeHeading, kHeading);
  LayerAddSprite(content(), menu_file(), kClockIcon, corner + kClockIconAt, {.scale = 0.8f});
  cancel_ = MakeButton(content(), ButtonSpot(kCancelX), XeLocalizedString("CANCEL"), kCancelButton,
                       kButtonCaption, {.sound = EFFECT_SOUND_TYPE::Cancel});
  ok_ = MakeButton(content(), ButtonSpot(kOkX), XeLocalizedString("OK"), window_frames::kButton,
                   kButtonCaption);
  info_ = std::make_unique<CommonBtnText>(content(), CityFile(), city_frames::kInfoButton,
                                          corner + kInfoAt);
  // Has to stand before Refresh, which clears and fills it.
  figures_ = XeLabelArr(content());
  Refresh();
}

void PrisonAutoPersuade::Refresh() {
  const Point corner = frame().corner();
  // Gold that exactly matches the price is enough.
  const bool affordable = Game().lord().gold >= AutoPersuasionGold(prisoner_, count_);
  figures_.Clear();
  // The y is 200 - 100 / 2 = 150 below the frame's top, so that a box 100 high has its middle on
  // the steppers' row.
  figures_.AddSvLabelTTF(std::to_string(count_),
                         {frame_left() + frame().width / 2 + kCountRight,
                          frame_top() + kCountRow - kCount.fit.height / 2},
                         kCount);
  GoldCondition(affordable);
  figures_.AddSvLabelTTF(AutoPersuasionTimeText(prisoner_, count_), corner + kTimeAt, kFigure);
  // _Step adds without looking at the limits, so the range of the count rests on these two calls
  // after every change.
  ShowStepper(*minus_, CanLowerAutoCount(count_));
  ShowStepper(*plus_, CanRaiseAutoCount(count_, Game().setting().auto_persuade_max_count));
}

// The gold of the count, green when the lord has it.
void PrisonAutoPersuade::GoldCondition(bool affordable) {
  figures_.AddSvLabelTTF(AutoPersuasionGoldText(prisoner_, count_), frame().corner() + kGoldAt,
                         kFigure.Colored(affordable ? palette::kGreen : palette::kRed));
}

int PrisonAutoPersuade::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::ShowingInfo:
      // The popup's own buttons stay unread until the notice has finished.
      if (PollDialog(notice_)) state_ = State::Idle;
      break;
  }
  return 0;
}

void PrisonAutoPersuade::_PollButtons() {
  // One action at most is taken per call, and leaving goes before the rest.
  if (TouchExit()) return;
  if (ok_->Clicked()) return _Confirm();
  if (cancel_->Clicked()) return CloseWindow();
  if (info_->Clicked()) {
    notice_ = std::make_unique<NoticeDetailWindow>(parent(), XeLocalizedString("PRISON_CONTINUE"),
                                                   z_order() + kNoticeAbove);
    notice_->SetDesc(XeLocalizedString("PRISON_CONTINUE_INFO"));
    state_ = State::ShowingInfo;
  } else if (plus_->Clicked()) {
    _Step(1);
  } else if (minus_->Clicked()) {
    _Step(-1);
  }
}

// Too little gold ends the popup at once, under the message that says so.
void PrisonAutoPersuade::_Confirm() {
  // OK can be tapped with too little gold, as Refresh just turns the figure red. The price is
  // therefore compared again here, with the gold the lord has at this moment, and a refusal leaves
  // confirmed_ false.
  if (Game().lord().gold < AutoPersuasionGold(prisoner_, count_)) {
    CreateWarningMsgWindow(XeLocalizedString("NO_GOLD"));
    return CloseWindow(0);
  }
  confirmed_ = true;
  CloseWindow();
}

void PrisonAutoPersuade::_Step(int step) {
  // Every figure and both limits depend on the count, so all are redrawn: the step is 1 or -1.
  count_ += step;
  Refresh();
}
