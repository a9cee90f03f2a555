// The duel's bar as a tug of war: one strip out of 100, with each side's share beside it.
// The duel itself shows ManToManHpBarNew.
#pragma once

#include "Battle/Bars/SingleHpBar.h"
#include "animation/Attached.h"

class ManToManHpBar : public SingleHpBar {
 public:
  ManToManHpBar() : SingleHpBar(100, 50) {}

  void CreateHpBar() override;
  // The numbers follow once the value has been still for a moment.
  void SetHpPos(float value, bool immediate);

 private:
  void _RebuildNumbers();

  Attached<engine::Node> numbers_;
};
