// The tavern's visitors, in whom the lords of a legion invest: a row for each, with the tickets
// held for it, its rank and best hero, and how long it stays. A row opens the visitor's page.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "City/CityWindow.h"
#include "City/VisitorView.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/Timer.h"
#include "Network/Response.h"

class CityWindowVisitor : public CityWindow {
 public:
  explicit CityWindowVisitor(const CityWindowPlace& place);
  ~CityWindowVisitor() override;

  int ProcLogic() override;

 private:
  enum class State { Idle, ShowingVisitor };

  void _PollIdle();
  void ProcVisitor();
  void _PollTimers();
  void ClickBtnPlay(int row);
  void _PollVisitor();

  void SendNet_Info(bool first_time);
  void OnSuccess_PriceList(const MsgLegionVisitorResponse& reply);
  void OnSuccess_Refresh(const MsgLegionVisitorResponse& reply);

  void CreateVisitorBase();
  void CreateVisitor_Title();
  void CreateVisitor();
  void CreateVisitorSel(int row);
  void _CreatePresence(engine::Sprite* plate, const MsgVisitor& visitor, int row);
  void ClearVisitor();

  State state_ = State::Idle;
  engine::RefPtr<AniFileData> visitor_file_;
  std::vector<MsgVisitor> visitors_;
  int row_height_ = 0;
  int selected_ = 0;
  CommonBtnArr rows_;
  std::array<std::unique_ptr<Timer>, 3> departures_;
  std::unique_ptr<Timer> ranking_;
  std::unique_ptr<VisitorView> visitor_view_;
};
