// The lord's personal attendance track, shown once after a login that earned its next reward.
// The day is stamped before the player's eyes. All it shows came with the login.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"
#include "menu/AttendanceGrid.h"
#include "messages/Records.h"

class BonusWindow;

class AttendancePrivateRewardWindow : public WindowView {
 public:
  // Whether the login's reward has yet to be shown.
  static bool IsDue();

  // Opens a second later, if it is still due then.
  AttendancePrivateRewardWindow(engine::Node* parent, int z);
  ~AttendancePrivateRewardWindow() override;

  int ProcLogic();

 private:
  enum class State { Delayed, StampPending, Stamping, RewardPopup, Idle };

  void _OpenWindow();
  void InitView();
  void CreateView();
  void CreateAttendOneDay(const AttendanceGrid::Cell& cell);
  void CreateStamp(int attended_days);
  void ShowReceiveMsg();

  State state_ = State::Delayed;
  MsgPersonalAttend track_;
  std::unique_ptr<AttendanceGrid> grid_;
  Button ok_;
  std::unique_ptr<TimeBar> countdown_;
  std::unique_ptr<BonusWindow> reward_popup_;
};
