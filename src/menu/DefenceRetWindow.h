// Tells a returning lord who attacked the city last, when, and whether the defence held.
// It opens once the server has sent the report, and closes unseen when there is none.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class DefenceRetWindow : public WindowView {
 public:
  DefenceRetWindow(engine::Node* parent, int z);

  int ProcLogic();

 private:
  void SendNet_Info();
  void OnSuccess_Info(const MsgReportLastdefenseResponse& reply);
  void CreateNews(const MsgReportLastdefenseResponse& report);
  void CreateRankLord(const MsgLegionMember& attacker, int seconds_ago);

  Button ok_;  // Null until the report has come.
};
