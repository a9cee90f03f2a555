// How many units of an elixir to extract in one batch, with what they cost and how long they take.
// It sends nothing: its owner reads confirmed() and count() once it has finished.
#pragma once

#include <memory>

#include "Common/Widgets/Timer.h"
#include "Common/Windows/CountPreview.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class ElixirCountWindow : public WindowView {
 public:
  ElixirCountWindow(engine::Node* parent, int z, const MsgElixirOption& option);

  // Non-zero once it has closed.
  int ProcLogic();

  bool confirmed() const { return confirmed_; }
  int count() const { return count_; }

 private:
  void _CreateButtons();
  void Refresh();
  void _PollButtons();
  void _PollInput();
  void _SetCount(int count);

  const MsgElixirOption option_;
  int count_ = 1;
  bool confirmed_ = false;

  Button ok_;
  Button cancel_;
  Button plus_;
  Button minus_;
  Button count_field_;
  HoldRepeater plus_hold_;
  HoldRepeater minus_hold_;
  XeLabelArr figures_;  // The count and the costs.
  std::unique_ptr<Timer> duration_;
  std::unique_ptr<InputBoxWindow> input_;
};
