// The tree of army units of one kind, with the values of the unit that is touched.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/WindowView.h"

struct HeroModel;

class UnitInfoView : public WindowView {
 public:
  enum class Mode { AllKinds, HeroKind };

  // `hero` may be null.
  UnitInfoView(Mode mode, const HeroModel* hero, engine::Node* parent, int z);
  ~UnitInfoView() override;

  int ProcLogic();
};
