// The four bag slots of the storage: each open slot takes a bag that makes room for more
// equipment, and a locked one tells what opens it. The lists belong to the storage that opens it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class SelectWindow;
class StuffView;

class ExpandBagWindow : public WindowView {
 public:
  static constexpr int kSlots = 4;

  ExpandBagWindow(engine::Node* parent, std::vector<MsgItem>& items, std::vector<MsgEquipBag>& bags,
                  const std::vector<MsgBagUnlock>& unlocks, int z);
  ~ExpandBagWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  enum class State { Idle, Picking, ShowingUnlock };

  void _CreateSlots();
  void _PollButtons();
  void _Touch(int slot);
  void _ShowUnlock();

  State state_ = State::Idle;
  std::vector<MsgItem>& items_;
  std::vector<MsgEquipBag>& bags_;
  const std::vector<MsgBagUnlock>& unlocks_;
  bool changed_ = false;

  CommonBtnArr slots_;
  Button ok_;
  std::unique_ptr<StuffView> picker_;
  std::unique_ptr<SelectWindow> unlock_;
};
