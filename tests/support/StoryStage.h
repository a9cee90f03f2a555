// A Stage on which the trigger engine runs an episode of the test's own, called "story".
// The scene passes for the city, and the server has the tutorial's chapters under that name.
#pragma once

#include <string>
#include <string_view>

#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerOBJManager.h"
#include "Trigger/TriggerSetManager.h"
#include "support/Stage.h"

namespace support {

// Each table's rows, without their header. Icons, windows and intros are the tutorial's.
struct Story {
  std::string triggers = {};
  std::string conditions = {};
  std::string actions = {};
  std::string talks = {};
};

class StoryStage : public Stage {
 protected:
  StoryStage() : Stage({.demo = {.tutorial = true}}) {}

  // Logs in and starts the engine.
  void Begin(const Story& story);

  static SvTriggerManager& triggers() { return *SvTriggerManager::Get(); }
  static TriggerOBJManager& objects() { return *TriggerOBJManager::Get(); }
  static TriggerSetManager& episode() { return *triggers().GetTriggerSetManager("story"); }
  static bool HasEnded(std::string_view trigger);
  // Long enough for the engine to look at its triggers and run a chain of them.
  void Pass() { player.Wait(700ms); }

 private:
  void WriteTable(std::string_view name, const std::string& rows);
};

}  // namespace support
