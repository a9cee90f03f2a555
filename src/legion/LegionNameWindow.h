// The leader's renaming of the legion, for a name ticket, with the shop for one who has none.
// The legion's form reads name() once name_changed() is set.
#pragma once

#include <string>

#include "Common/Windows/WindowView.h"

class LegionNameWindow : public WindowView {
 public:
  LegionNameWindow(engine::Node* parent, int z);
  ~LegionNameWindow() override;

  int ProcLogic();
  bool name_changed() const { return name_changed_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  bool name_changed_ = false;
};
