// What a chaos cube holds: how its prizes work, its grand prizes and its usual ones.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class CubeHelpView : public WindowView {
 public:
  CubeHelpView(engine::Node* parent, const MsgChaosCube& cube, int z);
  ~CubeHelpView() override;

  int ProcLogic();

 private:
  Button ok_;
};
