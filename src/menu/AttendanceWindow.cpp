/*
 * Runs the attendance calendar from its first request to its close. The constructor builds an
 * empty grid and asks for the days; the reply fills the fields, builds the cells from them and
 * opens the window. From Idle, a tap on a day leads to its description and back, while the receive
 * button sends a second request. That reply starts the stamp, a delayed action then opens the
 * bonus popup, and its end rebuilds the view and returns to Idle. The state also decides whether
 * the grid takes touches, so changes go through _SetState.
 */
#include "menu/AttendanceWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Windows/BonusWindow.h"
#include "Network/SvNetAPI.h"
#include "engine/actions/Actions.h"
#include "menu/AttendanceRewardWindow.h"
#include "messages/AuthMessages.h"

namespace {
constexpr Frame kCaptionPlate{0, 15};
constexpr int kRowHeight = 148;
constexpr int kDayY = 82;
constexpr float kStampSeconds = 0.7f;
// Longer than the stamp's 0.7 seconds, which leaves 0.3 before the popup covers the grid.
constexpr float kPopupDelay = 1;
constexpr TextStyle kRemaining{.align = Align::Center, .valign = VAlign::Center, .fit = {120, 40}};

// Measured from the frame's top-left corner.
constexpr struct {
  int list_top = 110;
  int list_bottom = 148;
  Point receive{350, 875};
  Point countdown{350, 870};
  Point caption_plate{150, 860};
} kLayout;
constexpr Point kCaption{100, 34};  // On its plate.

// A refusal of either closes the calendar, and so does a failed transfer, after the standard popup.
constexpr AwaitOptions kCloses{.refusal = OnRefusal::Close, .failure = OnFailure::Close};
}  // namespace

AttendanceWindow::AttendanceWindow(engine::Node* parent, int z) {
  Init(parent, attendance_frames::kWindow, z);
  InitView();
  SendNet();
}

AttendanceWindow::~AttendanceWindow() = default;

void AttendanceWindow::InitView() {
  const Rect view = ListArea(kLayout.list_top, kLayout.list_bottom);
  grid_ = std::make_unique<AttendanceGrid>(content(), view, kRowHeight);
  receive_ = MakeButton(content(), InFrame(kLayout.receive), XeLocalizedString("RESULT_RECEIVE"));
}

// Called after the first reply and again after the bonus popup, and reads only the fields, so they
// must be set before. The countdown is laid almost where the button stands, so just one of the two
// is shown.
void AttendanceWindow::CreateView() {
  grid_->SetDays(std::ssize(rewards_), [this](const auto& cell) { CreateAttendOneDay(cell); });
  receive_->SetVisible(can_receive_);
  if (can_receive_) return;
  countdown_ = CreateResetCountdown(content(), InFrame(kLayout.countdown), resets_in_);
  engine::Sprite* plate =
      LayerAddSprite(content(), window_file(), kCaptionPlate, InFrame(kLayout.caption_plate));
  SpriteAddSvLabeTTF(plate, XeLocalizedString("REMAIN_TIME"), kCaption, kRemaining);
}

void AttendanceWindow::CreateAttendOneDay(const AttendanceGrid::Cell& cell) {
  using namespace attendance_frames;
  // The grid may ask for cells past the last reward; they stay empty.
  if (cell.day >= std::ssize(rewards_)) return;
  const bool received = cell.day < attended_count_;
  // Days count from 0, so the number attended is also the index of the next day. With 3 attended,
  // cells 0 to 2 are received and cell 3 is today's. Once today's reward is taken that index means
  // tomorrow, which is why the mark depends on mark_today_ too.
  const bool today = cell.day == attended_count_;
  engine::Sprite* day = cell.AddButton(received ? kReceivedDay : kOpenDay, kDayY, today);
  if (today && mark_today_) SpriteAddSprite(day, window_file(), kTodayMark, {});
  AddDayReward(day, rewards_[cell.day], received);
}

void AttendanceWindow::CreateStamp(int attended_days) {
  // The count is turned into an index: the fourth day attended stamps cell 3.
  grid_->Stamp(attended_days - 1, kStampSeconds);
  // This call is the only way out of Stamping, in which ProcLogic polls nothing. By the time it
  // runs, OnSuccess_Recieve has stored the gained reward that the popup shows.
  content()->Run(Delayed(kPopupDelay, engine::Call([this] { CreateRewardWindow(); })));
  _SetState(State::Stamping);
}

void AttendanceWindow::CreateRewardWindow() {
  reward_popup_ = std::make_unique<BonusWindow>(gained_reward_, BonusWindow::Added::Hide);
  reward_popup_->InitOpen(XeLocalizedString("PRESENT_SEND"), ScreenHeight() / 2 + 220);
  _SetState(State::RewardPopup);
}

void AttendanceWindow::CreateRewardInfo(int day) {
  if (day >= std::ssize(rewards_)) return;
  const char* key = day < attended_count_ ? "ATTENDANCE_RECIEVE" : "ATTENDANCE_INFO";
  // The text counts days from 1, and one z step more puts the note above the calendar.
  day_popup_ = std::make_unique<AttendanceRewardWindow>(
      parent(), rewards_[day], StringFormat(XeLocalizedString(key), day + 1), z_order() + 1);
  _SetState(State::DayPopup);
}

void AttendanceWindow::_SetState(State state) {
  // Set before the refresh, since _PauseOwnLists reads it.
  state_ = state;
  RefreshOwnLists();
}

// The stamp is not a dialog, but the grid stays still under it too.
void AttendanceWindow::_PauseOwnLists(bool paused) {
  // The grid does not exist until InitView has run, and this override may be asked before that.
  if (grid_) grid_->SetTouchEnabled(!paused && state_ == State::Idle);
}

int AttendanceWindow::ProcLogic() {
  if (countdown_) countdown_->Proc();
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Stamping: break;
    case State::Idle: _PollButtons(); break;
    case State::DayPopup:
      if (PollDialog(day_popup_)) _SetState(State::Idle);
      break;
    case State::RewardPopup:
      if (!PollDialog(reward_popup_)) break;
      // The fields have held the new list since the reply; only now are the cells, the button and
      // the countdown brought into line with them.
      CreateView();
      _SetState(State::Idle);
      break;
  }
  return 0;
}

void AttendanceWindow::_PollButtons() {
  if (TouchExit()) return;
  if (receive_->Clicked()) {
    SendNet_Recieve();
  } else if (const std::optional<int> day = grid_->Poll()) {
    CreateRewardInfo(*day);
  }
}

void AttendanceWindow::SendNet() {
  SvNetAPI::Create().auth_attendinfo(Await(&AttendanceWindow::OnSuccess_Info, kCloses));
}

void AttendanceWindow::OnSuccess_Info(const MsgAuthAttendinfoResponse& reply) {
  rewards_ = reply.rewards;
  attended_count_ = reply.attended_count;
  can_receive_ = reply.can_get_reward;
  resets_in_ = reply.attend_resets_in;
  CreateTitle(reply.event_title);
  // Needs the fields set above, and comes before the opening so that the window appears with its
  // days in place.
  CreateView();
  OpenWindow();
}

void AttendanceWindow::SendNet_Recieve() {
  SvNetAPI::Create().auth_attendreward(Await(&AttendanceWindow::OnSuccess_Recieve, kCloses));
}

void AttendanceWindow::OnSuccess_Recieve(const MsgAuthAttendrewardResponse& reply) {
  const int attended = AttendedDays(reply.attended_count, reply.rewards.size());
  // Before the new list is taken over: the days that the stamp scrolls to belong to the old one.
  CreateStamp(attended);
  rewards_ = reply.rewards;
  attended_count_ = attended;
  can_receive_ = false;
  mark_today_ = false;
  gained_reward_ = reply.gained_reward;
  resets_in_ = reply.attend_resets_in;
  Game().lord().has_attend_reward = false;
  if (reply.is_finished) Game().lord().has_attend_event = true;
}
