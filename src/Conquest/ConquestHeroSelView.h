// The heroes of a party in a fort's slot: chosen for a free slot, changed or looked at in the
// player's own, or looked at in another lord's. Its owner polls it and drops it.
#pragma once

#include "messages/Records.h"

namespace engine {
class Node;
}

enum class ConquestPartyView { Empty = 0, Own = 1, Ally = 2, Enemy = 3 };

class ConquestHeroSelView {
 public:
  // `member` is null for a free slot. The view changes the map's record and the fort in place.
  ConquestHeroSelView(engine::Node* parent, int z, ConquestPartyView type, MsgCtf& ctf,
                      const MsgCtfFortMember* member, MsgFort& fort, int slot);

  int ProcLogic();
  // 1 while the fort's window is to stand out of sight behind the view, 2 once it may show again.
  int result() const { return 0; }
};
