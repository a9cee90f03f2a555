// The phase in which a side may leave the field.
// A retreat is only announced: no duel and no turn follows it.
#pragma once

#include <string_view>

#include "Battle/Sequence/SequenceLayerBase.h"

// The common text that announces the report's result; empty when nobody retreats.
std::string_view RetreatTextKey(std::string_view battle_result, bool has_defenders);

class BattleEscapeLayer : public SequenceLayerBase {
 public:
  explicit BattleEscapeLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {}

  void Enter() override;
};
