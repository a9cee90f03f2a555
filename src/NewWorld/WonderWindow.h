// A wonder of the new world during its event: its cleaning, its attacks and the way to attack it.
// Its owner reads attack_chosen() once it has closed.
#pragma once

#include "messages/Fwd.h"

namespace engine {
class Node;
}
class AniFileData;
class WonderEventModel;

class WonderWindow {
 public:
  WonderWindow(engine::Node* parent, const MsgWorldMapObject& wonder, AniFileData* battlefield_art,
               const WonderEventModel& event, MsgWorldmapWonderdetailResponse& detail, int z);

  // Non-zero once it has closed.
  int ProcLogic();
  bool attack_chosen() const { return attack_chosen_; }

 private:
  bool attack_chosen_ = false;
};
