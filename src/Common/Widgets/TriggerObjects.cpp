/*
 * Passes tutorial ids on to the registry while there is one; otherwise reports are dropped, so
 * screens need not ask first.
 */
#include "Common/Widgets/TriggerObjects.h"

#include "engine/scene/Node.h"

void RegisterTriggerObject(engine::Node* node, TriggerOBJId::Enum id) {
  if (id == TriggerOBJId::NONE) return;
  if (node) node->SetTag(id);
  if (auto* registry = TriggerObjectRegistry::Get()) registry->SetTriggerOBJ(id);
}

void ReportTriggerClick(TriggerOBJId::Enum id) {
  if (id == TriggerOBJId::NONE) return;
  if (auto* registry = TriggerObjectRegistry::Get()) registry->SetClicked(id);
}
