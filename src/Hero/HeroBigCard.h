// Shows one hero's full card over a dark screen,
// until the player taps or presses the back key.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class HeroBigCard : public WindowView {
 public:
  HeroBigCard(engine::Node* parent, const MsgHero& hero, int z, bool colored = true);

  int ProcLogic();
};
