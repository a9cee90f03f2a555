// The VIP grades: how many points each needs and what it brings.
// Its owner polls it and drops it.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"

class ScrollViewEx;

class VipInfoWindow : public WindowView {
 public:
  VipInfoWindow(engine::Node* parent, int z);
  ~VipInfoWindow() override;

  int ProcLogic();

 private:
  void _CreateRows();

  std::unique_ptr<ScrollViewEx> list_;
};
