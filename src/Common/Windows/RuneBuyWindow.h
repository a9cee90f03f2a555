// Tells the player how many runes are missing, and on OK opens the shop at its rune tab.
// Its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Models/ShopPort.h"
#include "Common/Windows/SelectWindow.h"

class RuneBuyWindow {
 public:
  RuneBuyWindow(engine::Node* parent, int missing, int z);

  // Non-zero once the question, and the shop if it was opened, have closed.
  int ProcLogic();

 private:
  engine::Node* parent_;
  int z_order_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ShopPort> shop_;
};
