// How the apple tree works, and what its prizes are.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/WindowView.h"

class AppleTreeHelp : public WindowView {
 public:
  AppleTreeHelp(engine::Node* parent, int z);

  int ProcLogic();
};
