/*
 * Shows the personal attendance track once a reward has been gained, drops a stamp on the latest
 * day and then announces the reward. The constructor only sets up the frame and a delayed
 * _OpenWindow(), which takes a copy of the track and builds the view from it. From there
 * ProcLogic() and a delayed call move the state from StampPending through Stamping and RewardPopup
 * to Idle, where the player can close the window.
 */
#include "menu/AttendancePrivateRewardWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Windows/BonusWindow.h"
#include "engine/actions/Actions.h"
#include "menu/TutorialState.h"

namespace {

constexpr ButtonFrames kDay{9, 0};
constexpr Frame kBackdrop{82, 1};
constexpr int kRowHeight = 228;
constexpr int kDayY = 142;
constexpr float kOpeningDelay = 1;
// Used both for the stamp's drop and for the wait before the popup, so the popup comes as the
// stamp lands.
constexpr float kStampSeconds = 1;

constexpr TextStyle kDescription{
    .color = {255, 127, 0}, .align = Align::Center, .valign = VAlign::Center, .fit = {600, 36}};
constexpr TextStyle kRemaining{.align = Align::Center, .fit = {120, 40}};
constexpr TextStyle kDayNumber{.size = 18};
constexpr TextStyle kRewardName{.size = 21, .align = Align::Center, .fit = {100, 55}};

}  // namespace

bool AttendancePrivateRewardWindow::IsDue() {
  return Game().realm.personal_attend.is_set.gained_reward;
}

AttendancePrivateRewardWindow::AttendancePrivateRewardWindow(engine::Node* parent, int z) {
  Init(parent, attendance_frames::kWindow, z);
  content()->Run(Delayed(kOpeningDelay, engine::Call([this] { _OpenWindow(); })));
}

AttendancePrivateRewardWindow::~AttendancePrivateRewardWindow() = default;

void AttendancePrivateRewardWindow::_OpenWindow() {
  // Checked again because the flag may have changed during the opening delay; the window then
  // closes without building a view.
  if (!IsDue()) return CloseWindow();
  // The copy has to outlive this call: the grid's callback reads it whenever a day is scrolled
  // into view.
  track_ = Game().realm.personal_attend;
  // A completed round comes as 0, so with 7 rewards it becomes 7 and the last day gets the stamp.
  // Only the copy is changed.
  track_.attended_count = AttendedDays(track_.attended_count, track_.rewards.size());
  // Clearing the flag in the game's own record makes IsDue() false, so the same reward is not
  // shown a second time.
  Game().realm.personal_attend.is_set.gained_reward = false;
  InitView();
  CreateView();
  OpenWindow();
  state_ = State::StampPending;
}

void AttendancePrivateRewardWindow::InitView() {
  CreateTitle(XeLocalizedString("PRIVATE_REWARD_TITLE"));
  CreateSvLabelEx(content(), XeLocalizedString("PRIVATE_REWARD_DESC"),
                  BelowFrameTop({kScreenCenterX, 140}), kDescription);
  const Rect view = ListArea(160, 154);
  grid_ = std::make_unique<AttendanceGrid>(content(), view, kRowHeight);

  const Point ok_at(kScreenCenterX, frame_bottom() - 105);
  ok_ = MakeOkButton(content(), ok_at);
  ok_->SetUnVisibleSprite(window_frames::kDisabledButton);
  // Stays off until ShowReceiveMsg() turns it on, after the stamp has dropped.
  ok_->SetVisible(false);
  CreateSvLabelEx(content(), XeLocalizedString("REMAIN_TIME"), ok_at + Point(220, -35), kRemaining);
}

void AttendancePrivateRewardWindow::CreateView() {
  grid_->SetDays(std::ssize(track_.rewards),
                 [this](const auto& cell) { CreateAttendOneDay(cell); });
  countdown_ =
      CreateResetCountdown(content(), {490, frame_bottom() - 100}, track_.attend_resets_in);
}

void AttendancePrivateRewardWindow::CreateAttendOneDay(const AttendanceGrid::Cell& cell) {
  const MsgReward& reward = track_.rewards[cell.day];
  const int number = cell.day + 1;
  // Both numbers count from 1, while cell.day counts from 0.
  const bool today = number == track_.attended_count;
  engine::Sprite* day = cell.AddButton(kDay, kDayY, today);
  SpriteAddSprite(day, window_file(), kBackdrop, {}, {.scale = 1.5f});
  // Strictly less, so today is left for CreateStamp(): with 3 days attended, days 1 and 2 are
  // built stamped and day 3 gets its stamp dropped on it.
  AddDayReward(day, reward, number < track_.attended_count);
  SpriteAddText(day, std::to_string(number) + XeLocalizedString("DAY"), {-48, -140},
                kDayNumber.Colored(today ? palette::kGreen : palette::kWhite));
  SpriteAddSvLabeTTF(day, reward.name, {0, -115}, kRewardName);
}

void AttendancePrivateRewardWindow::CreateStamp(int attended_days) {
  // Turns the count into the grid's index: 3 days attended means day 2.
  grid_->Stamp(attended_days - 1, kStampSeconds);
  content()->Run(Delayed(kStampSeconds, engine::Call([this] { ShowReceiveMsg(); })));
  // Leaving StampPending at once keeps ProcLogic() from dropping another stamp on the next poll.
  state_ = State::Stamping;
}

void AttendancePrivateRewardWindow::ShowReceiveMsg() {
  reward_popup_ = std::make_unique<BonusWindow>(XeLocalizedString("PRIVATE_REWARD_INFO"));
  ok_->SetVisible(true);
  state_ = State::RewardPopup;
}

int AttendancePrivateRewardWindow::ProcLogic() {
  const bool tutorial = IsTutorialPlaying();
  // The window is hidden while the tutorial plays, and a pending stamp waits too, so the player
  // doesn't miss it.
  content()->SetVisible(!tutorial);
  if (state_ == State::StampPending && !tutorial) CreateStamp(track_.attended_count);
  // There is no countdown before CreateView(). It is run ahead of the transition check, so it also
  // advances while the window opens or closes.
  if (countdown_) countdown_->Proc();

  if (ProcTransition()) return IsClosed();
  // While the popup is up only the popup is polled, so a tap can't close the window beneath it.
  if (state_ == State::RewardPopup) {
    if (PollDialog(reward_popup_)) state_ = State::Idle;
  } else if (state_ == State::Idle && !TouchExit() && ok_->Clicked()) {
    CloseWindow();
  }
  return 0;
}
