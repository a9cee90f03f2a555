// The investment in a visitor: its three offers of gold for development points, a question before
// each, and what the investment came to. Its owner reads invested() at its end.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class InvestView : public WindowView {
 public:
  InvestView(engine::Node* parent, AniFileData* city_file, AniFileData* visitor_file,
             MsgVisitor* visitor, int z);
  ~InvestView() override;

  int ProcLogic();
  bool invested() const { return invested_; }

 private:
  enum class State { Idle, Asking, ShowingResult };

  void _PollIdle();
  void CreateSelWindow();
  void NetInit_Invest();
  void OnSuccess_SendInfo(const MsgLegionInvestResponse& reply);
  void CreateInvest();

  AniFileData* visitor_file_;
  MsgVisitor* visitor_;
  State state_ = State::Idle;
  int selected_ = 0;
  int gold_spent_ = 0;
  bool invested_ = false;
  std::vector<Button> options_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> result_;
};
