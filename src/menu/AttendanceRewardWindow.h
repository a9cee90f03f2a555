// The popup over the attendance calendar that describes one day's reward.
// Any touch closes it.
#pragma once

#include <string_view>

#include "Common/Windows/PopupChrome.h"
#include "messages/Fwd.h"

class AttendanceRewardWindow {
 public:
  // `text` says whether the reward was received.
  AttendanceRewardWindow(engine::Node* parent, const MsgReward& reward, std::string_view text,
                         int z);
  ~AttendanceRewardWindow();

  int ProcLogic();

 private:
  enum class State { Opening, Shown, Closing };

  void _Build(const MsgReward& reward, std::string_view text);
  void _PollDismissal();

  State state_ = State::Opening;
  PopupChrome chrome_;
};
