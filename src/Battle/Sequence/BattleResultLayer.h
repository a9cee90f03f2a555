// The last phase of a replay.
// It ends on its first update; the result window is the battle view's.
#pragma once

#include "Battle/Sequence/SequenceLayerBase.h"

class BattleResultLayer : public SequenceLayerBase {
 public:
  explicit BattleResultLayer(SequenceLayerHolder* holder) : SequenceLayerBase(holder) {
    actions().SetOnComplete([this] { OnComplete(); });
  }
};
