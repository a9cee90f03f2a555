// The first phase of a replay.
// It shows nothing, and ends on its first update.
#pragma once

#include "Battle/Sequence/BattleApearCardLayer.h"
#include "Battle/Sequence/SequenceLayerBase.h"

class BattleAppearLayer : public SequenceLayerBase {
 public:
  explicit BattleAppearLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {
    actions().SetOnComplete([this] { OnComplete(); });
  }

  void Enter() override { holder().Queue<BattleApearCardLayer>(); }
};
