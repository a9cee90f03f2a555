// The cool-down that follows leaving a legion: how long it has to run, and its reset for a ticket.
// Whoever opened it goes on with the move when changed() is set.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class BonusWindow;

// The passes that reset the cool-down, as the first of their stacks counts them.
int MoveTicketCount(const std::vector<MsgItem>& items);

class LegionChangeWindow : public WindowView {
 public:
  LegionChangeWindow(engine::Node* parent, int z);
  ~LegionChangeWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  enum class State { Idle, ShowingResult };

  void CreateContent();
  void SendNet_Reset();
  void OnSuccess_Inventory(const MsgItemInventoryResponse& reply);
  void OnSuccess_Reset(const MsgLegionResetmovecoolResponse& reply);

  State state_ = State::Idle;
  int tickets_ = 0;
  bool changed_ = false;
  Button cancel_;
  Button change_;
  std::unique_ptr<BonusWindow> result_;
};
