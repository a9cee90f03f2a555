// The phase in which the turns are fought.
// It steps the report player until that has played them all.
#pragma once

#include "Battle/Sequence/SequenceLayerBase.h"

class BattleCombatLayer : public SequenceLayerBase {
 public:
  explicit BattleCombatLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {}

  void Enter() override;
  void Update(float dt) override;
};
