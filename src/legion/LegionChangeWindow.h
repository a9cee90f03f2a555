// The cool-down that follows leaving a legion: how long it has to run, and its reset for a ticket.
// Whoever opened it goes on with the move when changed() is set.
#pragma once

#include "Common/Windows/WindowView.h"

class LegionChangeWindow : public WindowView {
 public:
  LegionChangeWindow(engine::Node* parent, int z);
  ~LegionChangeWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  bool changed_ = false;
};
