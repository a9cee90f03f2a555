// The token trader's chart of promotions: which hero each tier leads to, the lucky third-tier one
// kept a secret.
#pragma once

#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class VenderInfoView : public WindowView {
 public:
  VenderInfoView(engine::Node* parent, std::vector<MsgPromoteHero> heroes, int z);

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  struct Slot {
    int tier;
    bool premium;
    Point at;  // From the frame's top, across the screen.
  };

  void _CreateSlot(const Slot& slot);

  const std::vector<MsgPromoteHero> heroes_;
  engine::RefPtr<AniFileData> unit_file_;
  Button ok_;
};
