// The quest window: achievements, daily quests and time-limited quests, a tab each.
// A completed quest is claimed with the button on its card.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;

class AchieveView : public WindowView {
 public:
  AchieveView(engine::Node* parent, int z);
  ~AchieveView() override;

  int ProcLogic();

 private:
  enum class Tab { Achievements, Daily, Events };
  enum class State { Idle, ShowingReward, AwayInScene };

  static Tab _FirstTab();
  std::vector<MsgQuest>& _Quests(Tab tab) { return quests_[static_cast<std::size_t>(tab)]; }
  // What is left now of a time that the last list gave.
  int _SecondsLeft(int listed) const;

  void Clear();
  void CreateAllQuest();
  void _CreateTabs();
  void _CreateDailyHeader();
  void _CreateCard(const ScrollList::Row& row);
  void _CreateEventTimer(const ScrollList::Row& row, const MsgQuest& quest);
  void _ShowAgain();

  void _PauseOwnLists(bool paused) override;
  void _PollButtons();
  void _CheckClickExtBtn() override;

  void SendNet_Info();
  void OnSuccess_SendInfo(const MsgQuestListResponse& reply);
  void SendNet_GetRerward(int index);
  void OnSuccess_SendComplete(const MsgQuestCompleteResponse& reply);
  void _ShowWinnings(const MsgQuestCompleteResponse& reply);

  State state_ = State::Idle;
  Tab tab_;
  bool has_new_event_;
  std::array<std::vector<MsgQuest>, 3> quests_;
  MsgQuest claimed_;
  WallTime listed_at_ = 0;
  int daily_seconds_ = 0;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<TimeBar> daily_timer_;
  TimeBarArr event_timers_;
  std::unique_ptr<BonusWindow> bonus_;
};
