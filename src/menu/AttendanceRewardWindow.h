// The popup over the attendance calendar that describes one day's reward.
// Any touch closes it.
#pragma once

#include <string_view>

#include "Common/Models/WindowKey.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Fwd.h"

class AttendanceRewardWindow {
 public:
  // `text` says whether the reward was received.
  AttendanceRewardWindow(engine::Node* parent, const MsgReward& reward, std::string_view text,
                         int z);
  ~AttendanceRewardWindow();

  int ProcLogic();

 private:
  WindowKey open_key_;
  enum class State { Opening, Shown, Closing };

  void _Build(const MsgReward& reward, std::string_view text);
  void _PollDismissal();

  State state_ = State::Opening;
  Attached<engine::Layer> layer_;
};
