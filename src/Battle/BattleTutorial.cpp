/*
 * Passes a battle's trigger reports to the trigger system, provided that its manager exists and is
 * not suspended; otherwise nothing is registered, reported or updated.
 */
#include "Battle/BattleTutorial.h"

#include "Common/Widgets/TriggerObjects.h"
#include "Trigger/SvTriggerManager.h"

namespace {

bool IsTutorialBattle() {
  const SvTriggerManager* triggers = SvTriggerManager::Get();
  return triggers && !triggers->IsSuspended();
}

}  // namespace

void RegisterBattleTrigger(TriggerOBJId::Enum id) {
  if (IsTutorialBattle()) RegisterTriggerObject(nullptr, id);
}

void FireBattleTrigger(TriggerOBJId::Enum id) {
  if (!IsTutorialBattle()) return;
  ReportTriggerClick(id);
  UpdateTriggers(0);
}
