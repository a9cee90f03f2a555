// The local notification that the activity sets when the player leaves: which task ends next.
// A schedule is a copy of the client state, so it can be asked on any thread and at any later time.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "Common/Models/WallTime.h"

struct Alarm {
  std::string title;
  std::string message;
  int seconds = 0;
};

class AlarmSchedule {
 public:
  // Main thread only.
  static AlarmSchedule Capture();

  std::optional<Alarm> NextAlarm(WallTime now) const;

 private:
  static constexpr int kBuildingTypes = 15;

  // The end of the soonest task of a kind, if one runs.
  using Deadline = std::optional<WallTime>;

  int _DevelopSeconds(WallTime now) const;

  std::optional<Alarm> persuade_;  // The texts; none while the alarm is switched off.
  std::optional<Alarm> develop_;
  Deadline persuade_ends_;
  std::array<Deadline, kBuildingTypes> develop_ends_;
};
