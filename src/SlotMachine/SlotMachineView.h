// Shows the slot machine now in use, zooming in and out around it.
// Its owner adds it to a layer, polls it and removes it.
#pragma once

#include <memory>

#include "SlotMachine/SwallowingLayer.h"

class SvSlotMachine;

class SlotMachineView : public SwallowingLayer {
 public:
  static engine::RefPtr<SlotMachineView> Create();
  SlotMachineView();
  ~SlotMachineView() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  enum class State { Showing = 0, Opening = 1, Open = 2, Closing = 3, Closed = 4 };

  State state_ = State::Showing;
  std::unique_ptr<SvSlotMachine> machine_;
};
