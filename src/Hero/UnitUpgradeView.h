// Upgrades a hero's army unit by one step, or takes it back.
// Its owner polls it, asks whether the hero changed, and drops it.
#pragma once

#include "Common/Windows/WindowView.h"

struct HeroModel;

class UnitUpgradeView : public WindowView {
 public:
  UnitUpgradeView(const HeroModel& hero, engine::Node* parent, int z);
  ~UnitUpgradeView() override;

  int ProcLogic();
  bool changed() const;
};
