// How screens tell the tutorial what it can point at and what the player tapped.
// For a button, CommonBtnText::SetTutorialId does both.
#pragma once

#include "Common/Util/Singleton.h"
#include "Common/Util/TriggerOBJId.h"

namespace engine {
class Node;
}

// Implemented by the tutorial's TriggerOBJManager, which exists only while the tutorial can run.
class TriggerObjectRegistry : public Sv::Singleton<TriggerObjectRegistry> {
 public:
  virtual void SetTriggerOBJ(int id) = 0;
  virtual void SetClicked(int id) = 0;
};

// Tags `node` with the id, which is how the tutorial finds it, and registers the id. The node is
// null for an id that stands for a process. All of these ignore TriggerOBJId::NONE.
void RegisterTriggerObject(engine::Node* node, TriggerOBJId::Enum id);
void ReportTriggerClick(TriggerOBJId::Enum id);
