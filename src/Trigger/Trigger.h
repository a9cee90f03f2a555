// Runs one row of an episode's trigger table:
// when its three conditions hold, it starts its three actions.
#pragma once

#include <string>

class TriggerSetManager;
struct TriggerInfo;

class Trigger {
 public:
  explicit Trigger(TriggerSetManager& owner) : owner_(owner) {}

  // True when the conditions held and every action was started.
  bool Run(const std::string& id);

 private:
  bool _CheckCondtions(const TriggerInfo& row) const;
  bool _RunActions(const TriggerInfo& row);

  TriggerSetManager& owner_;
};
