// The choice of slot machines.
// Its owner adds it to a layer, polls it and removes it.
#pragma once

#include "engine/scene/Layer.h"

class SlotMachineSelView : public engine::Layer {
 public:
  static engine::RefPtr<SlotMachineSelView> Create();

  int ProcLogic();
};
