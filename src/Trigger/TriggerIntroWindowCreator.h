// Puts a full-screen intro on the trigger engine's current scene,
// in the place of any that is still showing.
#pragma once

#include <functional>
#include <string>

#include "Common/Util/Singleton.h"

class TriggerIntroWindowCreator : public Sv::Singleton<TriggerIntroWindowCreator> {
 public:
  // `on_end` is called exactly once, however the intro goes, and at once when it cannot be shown.
  void CreateIntroWindow(std::string episode, std::string intro, std::function<void()> on_end);
};
