/*
 * Takes one trigger row through lookup, conditions and actions, and stops at the first stage that
 * fails. The result tells the caller whether the whole row was started, not whether its actions
 * are over.
 */
#include "Trigger/Trigger.h"

#include <algorithm>

#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/TriggerAction.h"
#include "Trigger/TriggerCondition.h"
#include "Trigger/TriggerSetManager.h"
#include "engine/platform/Log.h"

bool Trigger::Run(const std::string& id) {
  const TriggerTables* tables = owner_.tables();
  if (!tables) return false;
  const TriggerInfo* row = tables->triggers.GetTriggerInfo(id);
  ENGINE_ASSERT(row, "pInfo is NULL!!");
  return row && _CheckCondtions(*row) && _RunActions(*row);
}

// The order matters: a condition that tests a click consumes it.
bool Trigger::_CheckCondtions(const TriggerInfo& row) const {
  const TriggerCondition condition(owner_);
  // Stops at the first condition that fails, so a click that a later one would consume is kept for
  // another pass.
  return std::ranges::all_of(row.conditions, [&](const std::string& id) {
    return id.empty() || condition.CheckCondition(id);
  });
}

bool Trigger::_RunActions(const TriggerInfo& row) {
  TriggerAction action(owner_, row.key);
  if (std::ranges::all_of(row.actions, &std::string::empty)) {
    action._ImmediatelyComplete();  // So that the trigger still ends, and sets its tag.
  } else if (!std::ranges::all_of(row.actions, [&](auto& id) { return action.RunAction(id); })) {
    return false;
  }
  // Reached only when every action has started.
  TriggerAction::RunUnSelectAction();
  return true;
}
