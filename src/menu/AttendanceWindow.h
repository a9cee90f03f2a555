// The calendar of the attendance event: a reward for every day on which the lord comes by.
// It opens once the server has sent the days.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "menu/AttendanceGrid.h"
#include "messages/Records.h"

class AttendanceRewardWindow;
class BonusWindow;

class AttendanceWindow : public WindowView {
 public:
  AttendanceWindow(engine::Node* parent, int z);
  ~AttendanceWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, DayPopup, Stamping, RewardPopup };

  void InitView();
  void CreateView();
  void CreateAttendOneDay(const AttendanceGrid::Cell& cell);
  void CreateStamp(int attended_days);
  void CreateRewardWindow();
  void CreateRewardInfo(int day);

  void _SetState(State state);
  void _PauseOwnLists(bool paused) override;
  void _PollButtons();

  void SendNet();
  void OnSuccess_Info(const MsgAuthAttendinfoResponse& reply);
  void SendNet_Recieve();
  void OnSuccess_Recieve(const MsgAuthAttendrewardResponse& reply);

  State state_ = State::Idle;
  std::vector<MsgReward> rewards_;
  int attended_count_ = 0;
  int resets_in_ = 0;
  bool can_receive_ = false;
  bool mark_today_ = true;
  MsgReward gained_reward_;

  std::unique_ptr<AttendanceGrid> grid_;
  Button receive_;
  std::unique_ptr<TimeBar> countdown_;
  std::unique_ptr<AttendanceRewardWindow> day_popup_;
  std::unique_ptr<BonusWindow> reward_popup_;
};
