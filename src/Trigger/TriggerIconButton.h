// One chapter's mission icon: an effect that can be tapped,
// with a small mark that tells whether the chapter's goal is reached.
#pragma once

#include <functional>

#include "Trigger/TriggerIconMenuManager.h"
#include "engine/scene/Node.h"

class TriggerIconButton : public engine::Node {
 public:
  TriggerIconButton(const TriggerMissionIconInfo& row, std::function<void()> on_tap);

  void SetType(TRIGGER_ICON_TYPE type);

 private:
  engine::Node* item_menu_;
};
