// The answers to what Java asks from its own threads and cannot wait for.
// The main thread publishes them every frame, so that no native reads the live state.
#pragma once

#include <optional>

#include "platform-bridge/AlarmSchedule.h"

class JavaSnapshot {
 public:
  // Main thread only.
  static void Publish();
  static void Clear();

  // From any thread. With nothing published there is no alarm, and the music counts as on.
  static std::optional<Alarm> NextAlarm();
  static bool IsBgmOn();
};
