// One tab of the building menu: its label, and under that its task's countdown or what locks it.
// It flies in from below the screen.
#pragma once

#include <memory>

#include "City/CityTabs.h"
#include "Common/Util/TriggerOBJId.h"
#include "Common/Widgets/TimeBar.h"

// Where tab `index` of `count` takes taps: three to a row, the second row centred under the first.
Rect GetTabArea(int index, int count);

class CityTab {
 public:
  CityTab(engine::Node* parent, CitySlot slot, CityWindowKind kind, Rect area);

  void ProcLogic();

  CityWindowKind kind() const { return kind_; }
  Rect area() const { return area_; }
  TriggerOBJId::Enum tutorial_id() const { return tutorial_id_; }

 private:
  void _CreateLockNote(engine::Sprite* plate, const std::string& note) const;
  void CreateStatusBar_Timer(const TabTask& task);

  CityWindowKind kind_;
  Rect area_;
  TriggerOBJId::Enum tutorial_id_;
  Attached<engine::Node> layer_;
  std::unique_ptr<TimeBar> countdown_;
};
